/*
 * Turns a test's name and its recorded result into a tier with three Arabic texts, and tells how
 * that tier looks on the chip. interpretLabResult takes a number out of the result with
 * labResultNumber and tries the groups of thresholds one after another; the group that matches
 * picks a constant outcome, whose texts reading() translates. The colour methods start from the
 * tier, and an invalid QColor is their sign that the caller's accent colour applies. Nothing is
 * stored between calls.
 */
#include "features/medicalfile/LabInterpretation.h"

#include <QCoreApplication>

#include <initializer_list>

namespace qelora {

namespace {

// Must stay equal to the context written out in the QT_TRANSLATE_NOOP calls. The translation tools
// collect the texts under that literal, and a lookup under another context would find no
// translation.
constexpr const char *kLabContext = "qelora::LabInterpretation";

// One possible reading, with its texts still untranslated. They are plain pointers to literals, so
// the constants below can be built before any translator is installed; reading() looks the
// translations up later.
struct Outcome
{
    LabStatusTier tier;
    const char *headline;
    const char *explanation;
    const char *advice;
};

// Every outcome of the rule, with its texts.
const Outcome hba1cNormal{LabStatusTier::normal, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "طبيعي وممتاز (Normal)"),
                          QT_TRANSLATE_NOOP("qelora::LabInterpretation",
                                            "مستوى السكر التراكمي ضمن المعدل الطبيعي للشخص غير المصاب بالسكري."),
                          QT_TRANSLATE_NOOP("qelora::LabInterpretation", "حافظ على نظامك الغذائي والنشاط البدني المعتاد.")};
const Outcome hba1cBorderline{
    LabStatusTier::borderline, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "مرحلة ما قبل السكري (Pre-Diabetes)"),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation",
                      "مستوى السكر أعلى قليلاً من المعدل الطبيعي، مما يشير إلى قابلية للإصابة بالسكري."),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "ينصح بتقليل السكريات وممارسة المشي 30 دقيقة يومياً.")};
const Outcome hba1cCritical{
    LabStatusTier::critical, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "مرتفع - يتطلب مراجعة الطبيب"),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation",
                      "مستوى السكر التراكمي مرتفع، مما يدل على عدم انتظام السكر خلال الأشهر الثلاثة الماضية."),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "يرجى مراجعة طبيبك المعالج لضبط وتعديل جرعات العلاج.")};
const Outcome fastingLow{
    LabStatusTier::critical, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "هبوط حاد في السكر (Hypoglycemia)"),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "مستوى السكر منخفض جداً دون الحد الآمن (أقل من 70 mg/dL)."),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation",
                      "تناول عصير فواكه أو ملعقة عسل فوراً واستشر طبيبك لتعديل الأدوية.")};
const Outcome fastingNormal{LabStatusTier::normal, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "طبيعي ومثالي"),
                            QT_TRANSLATE_NOOP("qelora::LabInterpretation", "مستوى سكر الصائم طبيعي ومستقر."),
                            QT_TRANSLATE_NOOP("qelora::LabInterpretation", "واصل نمط الحياة الصحي.")};
const Outcome fastingBorderline{
    LabStatusTier::borderline, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "مرتفع نسبياً (مرحلة إنذار)"),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "قراءة سكر الصائم تقع في نطاق ما قبل السكري."),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "احرص على تقليل الكربوهيدرات والسكريات البسيطة.")};
const Outcome fastingHigh{
    LabStatusTier::critical, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "مرتفع (داء السكري)"),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "مستوى السكر الصائم يتجاوز 126 mg/dL."),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "يجب مناقشة بدء الخطة العلاجية مع طبيب الغدد والسكري.")};
const Outcome creatinineNormal{
    LabStatusTier::normal, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "وظائف كلى سليمة"),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "نسبة تنقية الكلى للسموم ممتازة وضمن النطاق الطبيعي."),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "احرص على شرب 2-3 لتر ماء يومياً.")};
const Outcome creatinineHigh{
    LabStatusTier::critical, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "ارتفاع في وظائف الكلى"),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation",
                      "مستوى الكرياتينين مرتفع، مما يتطلب تقييم كفاءة عمل الكليتين واستبعاد الجفاف أو تأثير الأدوية."),
    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "يرجى مراجعة طبيبك وتجنب المسكنات القوية (NSAIDs).")};
const Outcome other{LabStatusTier::unknown, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "تقرير صادر ومعتمد"),
                    QT_TRANSLATE_NOOP("qelora::LabInterpretation",
                                      "تم توثيق نتيجة الفحص رسمياً في ملفك الطبي الإلكتروني."),
                    QT_TRANSLATE_NOOP("qelora::LabInterpretation", "ناقش نتيجة الفحص مع طبيبك في زيارتك القادمة.")};

// Translates at the time of the call, so the result carries the language installed then and does
// not change if the language is switched afterwards.
LabInterpretation reading(const Outcome &outcome)
{
    return LabInterpretation{outcome.tier, QCoreApplication::translate(kLabContext, outcome.headline),
                             QCoreApplication::translate(kLabContext, outcome.explanation),
                             QCoreApplication::translate(kLabContext, outcome.advice)};
}

// Upper-case Latin letters made lower case; every other character kept.
QString latinLower(const QString &text)
{
    QString lower = text;
    for (QChar &c : lower) {
        // The range check leaves Arabic letters alone, and the offset between the two ASCII cases
        // turns "HbA1c" into "hba1c".
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return lower;
}

// The comparison is case-sensitive, so the words must be given in lower case and the name must
// have gone through latinLower first.
bool containsAny(const QString &name, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *word : words) {
        if (name.contains(QStringView(word)))
            return true;
    }
    return false;
}

// Chip colours of the tiers with fixed colours. They share names with values of LabStatusTier but
// don't clash, since that enum is scoped and its values are written with the enum's name.
const QColor critical(0xE1, 0x1D, 0x48);
const QColor criticalBackground(0xFF, 0xEC, 0xEF);
const QColor borderline(0xEF, 0x6C, 0x00);
const QColor borderlineBackground(0xFF, 0xF3, 0xE0);
// Used both by backgroundOpacity() and by chipBackground(), which keeps the two ways of drawing
// the tint alike.
constexpr double accentBackgroundOpacity = 0.12;

} // namespace

std::optional<double> labResultNumber(const QString &resultValue)
{
    QString kept;
    for (const QChar c : resultValue) {
        // Units, spaces and signs are dropped here: "5.9 %" leaves "5.9", and a result in words
        // leaves nothing. Digits outside ASCII, such as Arabic-Indic ones, are dropped too.
        if ((c >= u'0' && c <= u'9') || c == u'.')
            kept.append(c);
    }
    if (kept.isEmpty() || kept.count(u'.') > 1 || kept == u".")
        return std::nullopt;
    bool ok = false;
    const double value = kept.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

LabInterpretation interpretLabResult(const QString &serviceName, const QString &resultValue)
{
    const QString name = latinLower(serviceName);
    const std::optional<double> value = labResultNumber(resultValue);
    // The number is tested in each group's condition, so a result without one falls through all
    // three groups to `other`.
    if (value && containsAny(name, {u"hba1c", u"تراكمي", u"glycated"})) {
        // The limits are tested in rising order, so each test relies on the ones before it. 5.6 is
        // normal, 5.7 and 6.4 are borderline, and 6.45 is already critical.
        if (*value < 5.7)
            return reading(hba1cNormal);
        if (*value <= 6.4)
            return reading(hba1cBorderline);
        return reading(hba1cCritical);
    }
    if (value && containsAny(name, {u"fasting", u"صائم"})) {
        // Low readings must be caught first, or 65 would pass the next test and be called normal.
        // 70 and 100 are normal, 100.5 and 125 borderline.
        if (*value < 70)
            return reading(fastingLow);
        if (*value <= 100)
            return reading(fastingNormal);
        if (*value <= 125)
            return reading(fastingBorderline);
        return reading(fastingHigh);
    }
    // There is no borderline here: 1.2 is normal and 1.3 critical.
    if (value && containsAny(name, {u"creatinine", u"كرياتينين"}))
        return reading(*value <= 1.2 ? creatinineNormal : creatinineHigh);
    return reading(other);
}

QString LabInterpretation::tierName() const
{
    switch (tier) {
    case LabStatusTier::normal:
        return QStringLiteral("normal");
    case LabStatusTier::borderline:
        return QStringLiteral("borderline");
    case LabStatusTier::critical:
        return QStringLiteral("critical");
    case LabStatusTier::unknown:
        // Leaves the switch without a default label, so compilers that check enum switches can
        // point out a tier added later.
        break;
    }
    return QStringLiteral("unknown");
}

QString LabInterpretation::adviceLine() const
{
    // The translated pattern must keep its %1, which is where the advice goes in.
    return QCoreApplication::translate(kLabContext, QT_TRANSLATE_NOOP("qelora::LabInterpretation", "💡 إرشاد المريض: %1"))
        .arg(advice);
}

QString LabInterpretation::icon() const
{
    switch (tier) {
    case LabStatusTier::critical:
        return QStringLiteral("error");
    case LabStatusTier::borderline:
        return QStringLiteral("warning");
    case LabStatusTier::normal:
    case LabStatusTier::unknown:
        break;
    }
    // `normal` and `unknown` share this icon, so the icon alone does not tell them apart.
    return QStringLiteral("check_circle");
}

QString LabInterpretation::colourRole() const
{
    // Derived from colour(), so a tier given a fixed colour there loses the accent role without a
    // change here.
    return colour().isValid() ? QString() : QStringLiteral("accent");
}

QColor LabInterpretation::colour() const
{
    switch (tier) {
    case LabStatusTier::critical:
        return critical;
    case LabStatusTier::borderline:
        return borderline;
    case LabStatusTier::normal:
    case LabStatusTier::unknown:
        break;
    }
    // A default-built QColor is invalid, which colourRole() and chipColour() test for. Black would
    // not do, as it is a valid colour.
    return {};
}

QColor LabInterpretation::background() const
{
    switch (tier) {
    case LabStatusTier::critical:
        return criticalBackground;
    case LabStatusTier::borderline:
        return borderlineBackground;
    case LabStatusTier::normal:
    case LabStatusTier::unknown:
        break;
    }
    return {};
}

double LabInterpretation::backgroundOpacity() const
{
    // 0 does not mean a see-through chip: it says that background() holds the colour and no accent
    // tint is needed.
    return background().isValid() ? 0 : accentBackgroundOpacity;
}

QColor LabInterpretation::chipColour(const QColor &accent) const
{
    const QColor fixed = colour();
    return fixed.isValid() ? fixed : accent;
}

QColor LabInterpretation::chipBackground(const QColor &accent) const
{
    const QColor fixed = background();
    if (fixed.isValid())
        return fixed;
    // Works on a copy of the accent and replaces its alpha, so an accent that was already
    // translucent also ends at 0.12.
    QColor tinted = accent;
    tinted.setAlphaF(float(accentBackgroundOpacity));
    return tinted;
}

} // namespace qelora
