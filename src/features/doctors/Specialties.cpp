/*
 * Keeps the fixed table of specialties behind the search chips and looks up a title by key. The
 * table is built on the first call and then shared by reference, and both the chips and the lookup
 * read it, so a row added here reaches both.
 */
#include "features/doctors/Specialties.h"

namespace qelora {

const QList<Specialty> &specialties()
{
    // Row order is chip order, and the empty key has to stay on the "all" row: doctorListQuery()
    // sends no specialty for an empty key.
    static const QList<Specialty> rows = {
        {QString(), QStringLiteral("الكل"), QStringLiteral("All Specialties"), QStringLiteral("medical_services")},
        {QStringLiteral("orthopedics"), QStringLiteral("العظام والمفاصل"), QStringLiteral("Orthopedics"),
         QStringLiteral("accessibility_new")},
        {QStringLiteral("cardiology"), QStringLiteral("القلب والأوعية الدموية"), QStringLiteral("Cardiology"),
         QStringLiteral("favorite")},
        {QStringLiteral("internal_medicine"), QStringLiteral("الباطنية العامة"), QStringLiteral("Internal Medicine"),
         QStringLiteral("medication")},
        {QStringLiteral("pediatrics"), QStringLiteral("طب الأطفال وحديثي الولادة"), QStringLiteral("Pediatrics"),
         QStringLiteral("child_care")},
        {QStringLiteral("general_surgery"), QStringLiteral("الجراحة العامة"), QStringLiteral("General Surgery"),
         QStringLiteral("healing")},
        {QStringLiteral("obgyn"), QStringLiteral("النساء والولادة"), QStringLiteral("Obstetrics & Gynecology"),
         QStringLiteral("pregnant_woman")},
        {QStringLiteral("ophthalmology"), QStringLiteral("طب وجراحة العيون"), QStringLiteral("Ophthalmology"),
         QStringLiteral("visibility")},
        {QStringLiteral("ent_otolaryngology"), QStringLiteral("الأنف والأذن والحنجرة"), QStringLiteral("ENT"),
         QStringLiteral("hearing")},
        {QStringLiteral("dermatology"), QStringLiteral("الجلدية والتجميل"), QStringLiteral("Dermatology"),
         QStringLiteral("face_retouching_natural")},
        {QStringLiteral("neurology"), QStringLiteral("المخ والأعصاب"), QStringLiteral("Neurology"),
         QStringLiteral("psychology")},
        {QStringLiteral("urology"), QStringLiteral("المسالك البولية والذكورة"), QStringLiteral("Urology"),
         QStringLiteral("water_drop")},
        {QStringLiteral("dentistry_orthodontics"), QStringLiteral("طب وجراحة الأسنان"), QStringLiteral("Dentistry"),
         QStringLiteral("masks")},
    };
    return rows;
}

QString specialtyTitle(const QString &specialization)
{
    const QString wanted = specialization.toLower();
    // Only keys are compared, so "Cardiology" finds the row "cardiology", while "General
    // Practice", the default of a doctor without a specialization, matches none and comes back as
    // it is. An empty specialization matches the first row and gives its title.
    for (const Specialty &row : specialties()) {
        if (row.key.toLower() == wanted)
            return row.titleAr;
    }
    return specialization;
}

} // namespace qelora
