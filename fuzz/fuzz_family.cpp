// Family vault and vaccination replies through their readers: the members
// with their card texts and the location of each one's file read back
// through the route table, and the schedule with its grouping, headings and
// date lines.
#include "FuzzInput.h"

#include "app/AppRoutes.h"
#include "core/api/ApiFailure.h"
#include "features/family/FamilyMember.h"
#include "features/vaccinations/VaccinationEntry.h"

using namespace qelora;

namespace {

// Puts one reply through two independent checks, first as a list of family members and then as a
// vaccination schedule; a reader that refuses the reply ends only its own check. Members are
// tested by a round trip, from the location they build through the route table and back to the id
// and name. The schedule is tested by grouping its entries and proving that the groups are
// ordered, consistent and complete.
void checkMembers(const json::Json &reply)
{
    const auto members = readFamilyMembers(reply);
    fuzz::require(readFamilyMembers(reply) == members);
    if (reply.is_null())
        fuzz::require(members && members->isEmpty());
    if (!members)
        return;
    for (const FamilyMember &member : *members) {
        fuzz::require(member.isFemale() == (member.gender == u"F"));
        fuzz::require(member.subtitle().startsWith(member.relationLabel));
        // The file's location carries the id and the name unchanged.
        const Route route = applicationRoutes().parse(member.dossierLocation());
        // A member without an id has no value for the route's parameter, so its location need not
        // match this pattern.
        fuzz::require(route.pattern == u"/dependent-dossier/:dependentId" || member.dependentId.isEmpty());
        if (route.found() && !member.dependentId.isEmpty()) {
            fuzz::require(route.params.value(QStringLiteral("dependentId")).toString() == member.dependentId);
            fuzz::require(route.params.value(QStringLiteral("name")).toString() == member.fullName);
        }
        (void)familyMemberBody(member.fullName, member.relationLabel, member.gender, member.age).dump();
    }
}

void checkSchedule(const json::Json &reply)
{
    const auto entries = readVaccinationSchedule(reply);
    fuzz::require(readVaccinationSchedule(reply) == entries);
    if (!entries)
        return;
    const QList<VaccinationGroup> groups = groupVaccinations(*entries);
    qsizetype total = 0;
    // Starting at -1 lets the first group be age 0, while the strict comparison below rules out
    // two groups of the same age.
    int previous = -1;
    for (const VaccinationGroup &group : groups) {
        fuzz::require(group.ageMonths > previous);
        fuzz::require(!group.entries.isEmpty());
        previous = group.ageMonths;
        total += group.entries.size();
        for (const VaccinationEntry &entry : group.entries) {
            fuzz::require(entry.ageMonths == group.ageMonths);
            fuzz::require(entry.ageMonths >= 0);
            const QString kind = entry.statusKind();
            fuzz::require(kind == u"administered" || kind == u"missed" || kind == u"scheduled");
            fuzz::require(!entry.heading().isEmpty());
            // Only an administered entry with a date has a date line; a missed or scheduled one
            // stays empty even if it carries a date.
            fuzz::require(entry.dateLine().isEmpty() == (kind != u"administered" || !entry.administeredDate));
            QString shown = entry.shownDateLine();
            // U+2066 and U+2069 are invisible direction marks. Once they are removed, the shown
            // line may not be longer than the plain one. The removal edits the string in place,
            // hence the copy.
            fuzz::require(shown.remove(QChar(0x2066)).remove(QChar(0x2069)).size() <= entry.dateLine().size());
        }
    }
    // If five entries went in and the groups hold four, grouping has dropped one.
    fuzz::require(total == entries->size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto envelope = fuzz::jsonOf(data, size);
    if (!envelope)
        return 0;
    const json::Json *payload = successEnvelopeData(*envelope);
    const json::Json &reply = payload ? *payload : *envelope;
    checkMembers(reply);
    checkSchedule(reply);
    return 0;
}
