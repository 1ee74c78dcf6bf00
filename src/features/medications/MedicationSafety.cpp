/*
 * Compares medication names with allergy texts and with each other, using substring tests against
 * two fixed tables. checkMedicationSafety() normalises both lists, runs the allergy pass and then
 * the interaction pass, and appends to one report. No state is kept between calls, so equal input
 * gives equal alerts in the same order. The alert texts carry the normalised names, hence in lower
 * case.
 */
#include "features/medications/MedicationSafety.h"

#include "core/ui/VariantList.h"

#include <QCoreApplication>

#include <vector>

namespace qelora {

namespace {

// Must stay equal to the literal context in the QT_TRANSLATE_NOOP marks below. The translation
// tools collect texts under that literal, and a lookup under another context would not find them.
constexpr const char *context = "qelora::MedicationSafety";

// One table row: a word to look for, and the drug names that go with it. Both must be written in
// lower case, because they are compared case-sensitively with lowered text: a key "Warfarin" would
// never match.
struct DrugGroup
{
    const char16_t *key;
    std::vector<const char16_t *> drugs;
};

// Allergy families: the word an allergy names, and the drugs of its family.
const DrugGroup allergyFamilies[] = {
    {u"penicillin", {u"amoxicillin", u"ampicillin", u"augmentin", u"amoxiclav", u"piperacillin"}},
    {u"بنسلين", {u"amoxicillin", u"ampicillin", u"augmentin", u"amoxiclav", u"أوجمنتين"}},
    {u"sulfa", {u"bactrim", u"septrin", u"sulfamethoxazole"}},
    {u"سلفا", {u"bactrim", u"septrin", u"sulfamethoxazole"}},
};

// Dangerous combinations: a drug, and the drugs that must not be taken with it.
const DrugGroup combinations[] = {
    {u"warfarin",
     {u"aspirin", u"ibuprofen", u"diclofenac", u"naproxen", u"meloxicam", u"voltaren", u"cataflam", u"brufen"}},
    {u"aspirin", {u"warfarin", u"coumadin", u"rivaroxaban", u"xarelto", u"apixaban", u"eliquis"}},
    {u"tramadol", {u"diazepam", u"alprazolam", u"valium", u"xanax", u"lorazepam", u"clonazepam"}},
    {u"ciprofloxacin", {u"azithromycin", u"clarithromycin", u"amiodarone"}},
    {u"lisinopril", {u"losartan", u"valsartan", u"spironolactone"}},
};

// Keeps the order and the number of texts. A blank text becomes empty and stays in the list, where
// it matches nothing, as no table word is empty.
QStringList normalised(const QStringList &texts)
{
    QStringList result;
    result.reserve(texts.size());
    for (const QString &text : texts)
        result.append(text.toLower().trimmed());
    return result;
}

// The word may stand anywhere in the text, so "amoxicillin 500mg" matches "amoxicillin". The first
// hit ends the search, so a name holding two drugs of one family still raises one alert for that
// family.
bool containsAny(const QString &text, const std::vector<const char16_t *> &words)
{
    for (const char16_t *word : words)
        if (text.contains(QStringView(word)))
            return true;
    return false;
}

// Both values go into a single arg() call, which fills the places in one pass. With chained calls,
// a "%2" inside the allergy's text would itself be replaced.
SafetyAlert allergyAlert(const QString &allergy, const QString &medication)
{
    return {SafetySeverity::Critical,
            QCoreApplication::translate(context, QT_TRANSLATE_NOOP("qelora::MedicationSafety",
                                                                   "تحذير حساسية دوائية خطيرة!")),
            QCoreApplication::translate(
                context, QT_TRANSLATE_NOOP("qelora::MedicationSafety",
                                           "لديك حساسية موثقة من عائلة (%1)، ودواء (%2) ينتمي إلى هذه العائلة "
                                           "ويشكل خطراً تحسسياً."))
                .arg(allergy, medication)};
}

SafetyAlert interactionAlert(const QString &medication, const QString &other)
{
    return {SafetySeverity::Critical,
            QCoreApplication::translate(context, QT_TRANSLATE_NOOP("qelora::MedicationSafety", "تعارض دوائي حرج!")),
            QCoreApplication::translate(
                context, QT_TRANSLATE_NOOP("qelora::MedicationSafety",
                                           "تناول (%1) مع (%2) يضاعف خطر النزيف الحاد أو التأثيرات الجانبية "
                                           "الحرجة. استشر طبيبك فوراً."))
                .arg(medication, other)};
}

} // namespace

QVariantList SafetyReport::alertList() const
{
    return toVariantList(alerts);
}

SafetyReport checkMedicationSafety(const QStringList &medications, const QStringList &allergies)
{
    const QStringList drugs = normalised(medications);
    SafetyReport report;

    // An allergy is tested against all families without stopping at the first. The text
    // "penicillin / بنسلين" matches two of them, so amoxicillin then raises two alerts.
    for (const QString &allergy : normalised(allergies)) {
        for (const DrugGroup &family : allergyFamilies) {
            if (!allergy.contains(QStringView(family.key)))
                continue;
            for (const QString &drug : drugs)
                if (containsAny(drug, family.drugs))
                    report.alerts.append(allergyAlert(allergy, drug));
        }
    }

    for (qsizetype i = 0; i < drugs.size(); ++i) {
        for (const DrugGroup &combination : combinations) {
            if (!drugs.at(i).contains(QStringView(combination.key)))
                continue;
            // The whole list is searched, not just the names after i, because most pairs are
            // listed from one side only. With ibuprofen at 0 and warfarin at 1, the alert comes
            // from i = 1 and j = 0. Skipping j == i keeps a single name that holds both drugs from
            // conflicting with itself, while the same name listed twice counts as two medications.
            for (qsizetype j = 0; j < drugs.size(); ++j)
                if (j != i && containsAny(drugs.at(j), combination.drugs))
                    report.alerts.append(interactionAlert(drugs.at(i), drugs.at(j)));
        }
    }
    return report;
}

} // namespace qelora
