/*
 * Sorts a typed request by looking for known words in it, using two ordered tables: one gives the
 * target, the other a doctor's specialty. Each function that takes the request normalises it
 * itself, so callers pass the raw text. In both tables the first entry found wins, which makes the
 * order of entries part of the behaviour. The remaining functions give the status line and the
 * search text for a target already chosen.
 */
#include "features/assistant/RequestClassifier.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace qelora {

namespace {

// One target with the words that lead to it; finding a single word is enough.
struct WordGroup
{
    VoiceIntentTarget target;
    QStringList words;
};

// In the order they are tried; within a group, the words in order.
const QList<WordGroup> &wordGroups()
{
    // Built once, on the first call. The words are compared with lower-case text, so a Latin word
    // must be written in lower case here, as "qr" is. Lower-casing does not unify the Arabic forms
    // of alef, which is why "اسعاف" and "إسعاف" are both listed.
    static const QList<WordGroup> groups = {
        {VoiceIntentTarget::openEmergency,
         {QStringLiteral("طوارئ"), QStringLiteral("اسعاف"), QStringLiteral("إسعاف"), QStringLiteral("حرج"),
          QStringLiteral("فصيلة الدم")}},
        {VoiceIntentTarget::openPassport,
         {QStringLiteral("جواز"), QStringLiteral("باركود"), QStringLiteral("كود"), QStringLiteral("qr"),
          QStringLiteral("البطاقة")}},
        {VoiceIntentTarget::openPills,
         {QStringLiteral("دواء"), QStringLiteral("علاج"), QStringLiteral("منبه"), QStringLiteral("حبوب"),
          QStringLiteral("الجرعة")}},
        {VoiceIntentTarget::openDossier,
         {QStringLiteral("فحص"), QStringLiteral("تحليل"), QStringLiteral("أشعة"), QStringLiteral("اشعة"),
          QStringLiteral("ملف"), QStringLiteral("تقرير")}},
        {VoiceIntentTarget::openVitals,
         {QStringLiteral("ضغط"), QStringLiteral("سكر"), QStringLiteral("وزن"), QStringLiteral("حرارة"),
          QStringLiteral("اكسجين")}},
        {VoiceIntentTarget::bookDoctor,
         {QStringLiteral("دكتور"), QStringLiteral("طبيب"), QStringLiteral("حجز"), QStringLiteral("عظام"),
          QStringLiteral("قلب"), QStringLiteral("عيادة")}},
    };
    return groups;
}

// A word and the directory key it stands for; several words may share one key.
struct SpecialtyWord
{
    QString word;
    QString key;
};

// The specific before the general: "جراحة العيون" is an eye doctor.
const QList<SpecialtyWord> &specialtyWords()
{
    // The table's order decides, not the order in the request: "اطفال قلب" gives "cardiology"
    // because "قلب" is listed before "اطفال". "جراحة" comes last, so it counts only when no other
    // word is found. A new word belongs above any broader one that can appear beside it.
    static const QList<SpecialtyWord> words = {
        {QStringLiteral("عظام"), QStringLiteral("orthopedics")},
        {QStringLiteral("مفاصل"), QStringLiteral("orthopedics")},
        {QStringLiteral("قلب"), QStringLiteral("cardiology")},
        {QStringLiteral("باطني"), QStringLiteral("internal_medicine")},
        {QStringLiteral("اطفال"), QStringLiteral("pediatrics")},
        {QStringLiteral("أطفال"), QStringLiteral("pediatrics")},
        {QStringLiteral("نساء"), QStringLiteral("obgyn")},
        {QStringLiteral("ولادة"), QStringLiteral("obgyn")},
        {QStringLiteral("عيون"), QStringLiteral("ophthalmology")},
        {QStringLiteral("انف"), QStringLiteral("ent_otolaryngology")},
        {QStringLiteral("أنف"), QStringLiteral("ent_otolaryngology")},
        {QStringLiteral("اذن"), QStringLiteral("ent_otolaryngology")},
        {QStringLiteral("أذن"), QStringLiteral("ent_otolaryngology")},
        {QStringLiteral("حنجرة"), QStringLiteral("ent_otolaryngology")},
        {QStringLiteral("جلد"), QStringLiteral("dermatology")},
        {QStringLiteral("اعصاب"), QStringLiteral("neurology")},
        {QStringLiteral("أعصاب"), QStringLiteral("neurology")},
        {QStringLiteral("مسالك"), QStringLiteral("urology")},
        {QStringLiteral("بولية"), QStringLiteral("urology")},
        {QStringLiteral("اسنان"), QStringLiteral("dentistry_orthodontics")},
        {QStringLiteral("أسنان"), QStringLiteral("dentistry_orthodontics")},
        {QStringLiteral("جراحة"), QStringLiteral("general_surgery")},
    };
    return words;
}

} // namespace

// Only the ends are trimmed. Spaces inside remain, so the entry "فصيلة الدم" matches only with
// exactly one space between its words.
QString normalisedRequest(const QString &text)
{
    return text.toLower().trimmed();
}

// "حجز فحص قلب" gives openDossier: "فحص" is in an earlier group than "حجز" and "قلب", and the
// later groups are not reached. Words also match inside longer ones, so "الملف" is found through
// "ملف". An empty request contains none of the words and ends as a general search.
VoiceIntentTarget classifyRequest(const QString &text)
{
    const QString request = normalisedRequest(text);
    for (const WordGroup &group : wordGroups()) {
        for (const QString &word : group.words) {
            if (request.contains(word))
                return group.target;
        }
    }
    return VoiceIntentTarget::generalSearch;
}

QString intentStatusText(VoiceIntentTarget target)
{
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added target. The general search leaves the switch and shares the last line with any value
    // outside the enumeration.
    switch (target) {
    case VoiceIntentTarget::openEmergency:
        return QCoreApplication::translate("RequestAssistant", "جاري فتح بطاقة الطوارئ والهوية الطبية...");
    case VoiceIntentTarget::openPassport:
        return QCoreApplication::translate("RequestAssistant", "جاري فتح جواز قيلورا الذكي...");
    case VoiceIntentTarget::openPills:
        return QCoreApplication::translate("RequestAssistant", "جاري فتح منبه ومتابعة الأدوية اليومية...");
    case VoiceIntentTarget::openDossier:
        return QCoreApplication::translate("RequestAssistant", "جاري فتح ملفك الطبي والتقارير المخبرية...");
    case VoiceIntentTarget::openVitals:
        return QCoreApplication::translate("RequestAssistant", "جاري فتح سجل العلامات الحيوية...");
    case VoiceIntentTarget::bookDoctor:
        return QCoreApplication::translate("RequestAssistant", "جاري البحث عن الطبيب المطلوب...");
    case VoiceIntentTarget::generalSearch:
        break;
    }
    return QCoreApplication::translate("RequestAssistant", "جاري البحث...");
}

// The result is built from the normalised text, so it is in lower case even where the request was
// not.
QString intentSearchText(VoiceIntentTarget target, const QString &text)
{
    const QString request = normalisedRequest(text);
    if (target == VoiceIntentTarget::generalSearch)
        return request;
    if (target != VoiceIntentTarget::bookDoctor)
        return QString();
    QString rest = request;
    // "احجز دكتور عظام" becomes "دكتور عظام": the verb is removed wherever it occurs, and the
    // final trim drops the space it leaves at the start.
    for (const QString &verb : {QStringLiteral("أشتي"), QStringLiteral("احجز"), QStringLiteral("ابحث")})
        rest.remove(verb);
    return rest.trimmed();
}

// Works independently of classifyRequest: "جلد" alone gives "dermatology" here, although its
// target is a general search. The empty result is how runRequest knows to leave the directory's
// specialty alone.
QString requestedSpecialty(const QString &text)
{
    const QString request = normalisedRequest(text);
    for (const SpecialtyWord &entry : specialtyWords()) {
        if (request.contains(entry.word))
            return entry.key;
    }
    return QString();
}

} // namespace qelora
