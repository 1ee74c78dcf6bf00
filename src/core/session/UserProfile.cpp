/*
 * Builds a patient profile from JSON whose fields may sit at the top level or in a nested "user"
 * object, and turns media paths into full URLs. Text fields take the first source that is present,
 * in a fixed order, and some then fall back to a default.
 */
#include "core/session/UserProfile.h"

#include <QCoreApplication>

namespace qelora {

QString translatedPlaceholderPatientName()
{
    return QCoreApplication::translate("qelora::UserProfile", placeholderPatientName.toUtf8().constData());
}

namespace {

// The text of object[key]; absent when the key is missing, null, or the
// object is not an object.
std::optional<QString> textAt(const json::Json *object, std::string_view key)
{
    if (!object || !object->is_object())
        return std::nullopt;
    const auto it = object->find(key);
    return it == object->end() ? std::nullopt : json::textForm(*it);
}

// Present means not null: an empty string counts, so it ends the search and later sources are not
// used.
template <class... Rest>
std::optional<QString> firstPresent(std::optional<QString> first, Rest... rest)
{
    if (first)
        return first;
    if constexpr (sizeof...(rest) > 0)
        return firstPresent(rest...);
    else
        return std::nullopt;
}

} // namespace

UserProfile parseUserProfile(const json::Json &p)
{
    // Points into p and stays null unless "user" is an object; textAt answers absent for null.
    const json::Json *user = nullptr;
    if (p.is_object()) {
        const auto it = p.find("user");
        if (it != p.end() && it->is_object())
            user = &*it;
    }
    UserProfile profile;

    QString fullName;
    if (const auto given = textAt(&p, "full_name")) {
        fullName = *given;
    } else {
        const QString first = firstPresent(textAt(&p, "first_name"), textAt(user, "first_name")).value_or(QString());
        const QString last = firstPresent(textAt(&p, "last_name"), textAt(user, "last_name")).value_or(QString());
        // Trimming removes the joining space when a part is missing: "" and "Ali" give "Ali", and
        // two missing parts give an empty name, which triggers the fallback below.
        fullName = (first + QLatin1Char(' ') + last).trimmed();
    }
    if (fullName.isEmpty())
        fullName = textAt(&p, "username").value_or(translatedPlaceholderPatientName());
    profile.fullName = fullName;

    profile.phone =
        firstPresent(textAt(&p, "phone_number"), textAt(&p, "phone"), textAt(user, "username")).value_or(QString());
    profile.email = firstPresent(textAt(&p, "email"), textAt(user, "email")).value_or(QString());
    const QString idText = firstPresent(textAt(&p, "id"), textAt(user, "id")).value_or(QStringLiteral("0"));
    // An id that does not parse as an integer becomes 0, the same as a missing one.
    profile.id = json::parseInteger(idText).value_or(0);
    // Needs profile.phone set above, as it is the last fallback.
    profile.username = firstPresent(textAt(&p, "username"), textAt(user, "username")).value_or(profile.phone);
    profile.gender = textAt(&p, "gender").value_or(QStringLiteral("M"));
    profile.nationalId = textAt(&p, "national_id");
    profile.city = firstPresent(textAt(&p, "city"), textAt(&p, "address"));
    profile.profilePicture = textAt(&p, "profile_picture");
    return profile;
}

std::optional<QUrl> resolveMediaUrl(const QUrl &baseUrl, const std::optional<QString> &path)
{
    if (!path)
        return std::nullopt;
    const QString trimmed = path->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://")))
        return QUrl(trimmed);
    QString base = baseUrl.toString();
    // Exactly one slash joins the two when the path has at most one in front. The path is appended
    // to the base's own path, not resolved against its root: a base ending in "/api/" with
    // "/media/a.png" gives "/api/media/a.png".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!trimmed.startsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    return QUrl(base + trimmed);
}

} // namespace qelora
