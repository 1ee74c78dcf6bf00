// The application's translation bundles: "ar" and "en" in the resources, built
// from the .ts files, installed for the locale by installTranslations together
// with the toolkit's own Arabic texts from the system; QML and C++ texts come
// out in English with the English bundle and unchanged Arabic with the Arabic one.
#include "app/Application.h"
#include "core/api/ApiFailure.h"
#include "core/session/UserProfile.h"
#include "features/auth/AuthForms.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The QML module is linked in statically, so its plugin has to be referenced by name; without this
// line the linker may drop it and the engine would not find the module's types.
Q_IMPORT_QML_PLUGIN(QeloraPlugin)

using namespace qelora;

namespace {

// One message of a .ts file with the context it stands in. The order in the list is the order in
// the file, and bundlesMatchTheirSources pairs the two languages by index.
struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: empty when finished
};

// Walks the XML once and appends a message when its translation element is reached. An unopened
// file and malformed XML both give an empty list, so the caller's size checks catch either.
QList<TsMessage> readTs(const QString &path)
{
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("context")) {
            // Cleared before the name is read, so a context without a name cannot pass its
            // messages off as the previous context's.
            context.clear();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting from empty fields keeps a message without a source from inheriting the text
            // of the one before.
            message = TsMessage{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText moves the reader on to the end
            // tag, where the attributes are gone.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            // The translation completes the message, which relies on the source element coming
            // before it. A message with no translation element does not reach the list.
            messages.append(message);
        }
    }
    // A partial list would look like a valid one, so an error empties it. Child elements inside a
    // text, such as plural forms, also count as errors, because readElementText refuses them by
    // default.
    if (xml.hasError())
        messages.clear();
    return messages;
}

// Every letter of the text is of the Arabic script.
bool isArabicText(const QString &text)
{
    // Stays false for a text without letters, so "" and "12" do not pass as Arabic.
    bool letters = false;
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        if (c.script() != QChar::Script_Arabic)
            return false;
        letters = true;
    }
    return letters;
}

} // namespace

// Translators are application-wide state: install() puts them in place and remembers them in
// m_installed, and cleanup() takes them down so that no test sees another's language.
class TestTranslations : public QObject
{
    Q_OBJECT

    QList<QTranslator *> m_installed;

    // Replaces the list, so cleanup() must run before a second call; otherwise the pointers to the
    // first set are lost and those translators stay installed.
    void install(const QLocale &locale)
    {
        m_installed = installTranslations(*QCoreApplication::instance(), locale);
    }

    QStringList installedFiles() const
    {
        QStringList files;
        for (const QTranslator *translator : m_installed)
            files << translator->filePath();
        return files;
    }

    // The texts on a NotFoundPage built now, with the translators installed now.
    QStringList notFoundPageTexts()
    {
        // The engine is declared first and so destroyed last, after the page and the component
        // that depend on it.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Qelora/app/qml/NotFoundPage.qml")));
        // create() returns null when the file fails to load or compile. The caller then gets an
        // empty list, and the warning shows the reason.
        std::unique_ptr<QObject> page(component.create());
        if (!page) {
            qWarning() << component.errors();
            return {};
        }
        QStringList texts;
        for (const QObject *child : page->findChildren<QObject *>()) {
            // Objects are picked by having a text property, whatever their type; the others give
            // an invalid QVariant. The search covers all levels below the page, and a text may be
            // listed twice.
            const QVariant text = child->property("text");
            if (text.isValid() && !text.toString().isEmpty())
                texts << text.toString();
        }
        return texts;
    }

private slots:
    // Qt Test runs this after each test function and data row. Tests that compare two languages
    // also call it by hand in between.
    void cleanup()
    {
        for (QTranslator *translator : std::as_const(m_installed)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        // Emptying the list makes a second call harmless; stale pointers would be deleted twice.
        m_installed.clear();
    }

    void bundlesAreInTheResources_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("ar") << "ar";
        QTest::newRow("en") << "en";
    }

    void bundlesAreInTheResources()
    {
        QFETCH(QString, language);
        const QString path = QStringLiteral(":/i18n/qelora_%1.qm").arg(language);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QTranslator translator;
        QVERIFY(translator.load(path));
        QVERIFY(!translator.isEmpty());
        // The language is the one recorded inside the bundle, compared exactly: "ar_YE" would fail
        // for "ar".
        QCOMPARE(translator.language(), language);
    }

    // The built bundles hold every message of the .ts files: the English one
    // its finished translation, the Arabic one the source text itself.
    void bundlesMatchTheirSources()
    {
        // The .ts files are read from the source tree at run time. QELORA_SOURCE_DIR has to be a
        // quoted string, as it is joined to the literal after it.
        const QList<TsMessage> english = readTs(QStringLiteral(QELORA_SOURCE_DIR "/i18n/qelora_en.ts"));
        const QList<TsMessage> arabic = readTs(QStringLiteral(QELORA_SOURCE_DIR "/i18n/qelora_ar.ts"));
        QVERIFY(!english.isEmpty());
        // Equal sizes make the shared index below valid. With the English list known to be
        // non-empty, this also fails when the Arabic file could not be read.
        QCOMPARE(arabic.size(), english.size());
        QTranslator en;
        QVERIFY(en.load(QStringLiteral(":/i18n/qelora_en.qm")));
        QTranslator ar;
        QVERIFY(ar.load(QStringLiteral(":/i18n/qelora_ar.qm")));
        for (qsizetype i = 0; i < english.size(); ++i) {
            const TsMessage &m = english.at(i);
            const QByteArray where = (m.context + QLatin1String(" / ") + m.source).toUtf8();
            // A type such as "unfinished" fails here, with the context and source as the message.
            QVERIFY2(m.type.isEmpty() && !m.translation.isEmpty(), where.constData());
            QCOMPARE(arabic.at(i).context, m.context);
            QCOMPARE(arabic.at(i).source, m.source);
            const QByteArray context = m.context.toUtf8();
            const QByteArray source = m.source.toUtf8();
            // The translators are asked directly without being installed, so this result does not
            // depend on installTranslations.
            QCOMPARE(en.translate(context.constData(), source.constData()), m.translation);
            const QString unchanged = ar.translate(context.constData(), source.constData());
            // An empty answer is accepted because QCoreApplication::translate falls back to the
            // source text, which is already the Arabic one.
            QVERIFY2(unchanged == m.source || unchanged.isEmpty(), where.constData());
        }
    }

    void installsTheBundleOfTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("bundle");
        QTest::newRow("Arabic (Yemen)") << QLocale(QLocale::Arabic, QLocale::Yemen) << ":/i18n/qelora_ar.qm";
        QTest::newRow("English") << QLocale(QLocale::English) << ":/i18n/qelora_en.qm";
    }

    void installsTheBundleOfTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, bundle);
        install(locale);
        // Looks for the bundle among the files instead of comparing the whole list, since the
        // toolkit's translations may be installed too.
        QVERIFY2(installedFiles().contains(bundle), qPrintable(installedFiles().join(QLatin1String(", "))));
    }

    // The toolkit's own texts in Arabic, from the system's Qt translations.
    void toolkitTextsInArabic()
    {
        const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY2(QFile::exists(directory + QLatin1String("/qtbase_ar.qm")), qPrintable(directory));
        // Checked before installing, to show that the Arabic text further down comes from
        // install() and was not there already.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        install(QLocale(QLocale::Arabic, QLocale::Yemen));
        QVERIFY(installedFiles().contains(directory + QLatin1String("/qtbase_ar.qm")));
        // This file is optional on a system, but when it exists it has to be installed as well.
        if (QFile::exists(directory + QLatin1String("/qtdeclarative_ar.qm")))
            QVERIFY(installedFiles().contains(directory + QLatin1String("/qtdeclarative_ar.qm")));
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        // Checks the script and not the wording, which belongs to Qt's translators. An
        // untranslated "Cancel" fails at its first letter.
        QVERIFY2(isArabicText(cancel), qPrintable(cancel));
    }

    // The context is the file's base name for QML texts and the qualified class name for C++
    // texts. A wrong context finds no translation and returns the source.
    void textsOfTheScreens_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("english");
        QTest::newRow("sign-in title") << "LoginScreen" << "تسجيل الدخول" << "Sign in";
        QTest::newRow("sign-in button") << "LoginScreen" << "دخول إلى حسابي" << "Sign in to my account";
        // The left-to-right mark U+200E is part of the source text, and the lookup misses without
        // it.
        QTest::newRow("phone hint") << "LoginScreen" << "77xxxxxxx أو\u200E 73xxxxxxx" << "77xxxxxxx or 73xxxxxxx";
        QTest::newRow("passwords differ") << "qelora::RegistrationForm" << "كلمات المرور غير متطابقة"
                                          << "The passwords do not match";
        QTest::newRow("tab") << "AppShell" << "الرئيسية" << "Home";
        QTest::newRow("English in both") << "NotFoundPage" << "Page Not Found" << "Page Not Found";
        QTest::newRow("form message") << "qelora::AuthForms" << "يرجى إدخال رقم الهاتف"
                                      << "Please enter your phone number";
    }

    void textsOfTheScreens()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, english);
        const QByteArray c = context.toUtf8();
        const QByteArray s = source.toUtf8();
        install(QLocale(QLocale::English));
        QCOMPARE(QCoreApplication::translate(c.constData(), s.constData()), english);
        // The English translators must go first: where the Arabic bundle has an empty answer, the
        // search would go on to the English one.
        cleanup();
        install(QLocale(QLocale::Arabic, QLocale::Yemen));
        QCOMPARE(QCoreApplication::translate(c.constData(), s.constData()), source);
    }

    // A QML file's texts are looked up under the file's base name.
    void qmlTextsFollowTheBundle()
    {
        // With nothing installed the page shows its source texts, and this one is written in
        // Arabic.
        QVERIFY(notFoundPageTexts().contains(QStringLiteral("الرئيسية")));
        install(QLocale(QLocale::English));
        // The page is built again because texts already evaluated do not change when a translator
        // is installed later.
        QStringList texts = notFoundPageTexts();
        QVERIFY2(texts.contains(QStringLiteral("Home")), qPrintable(texts.join(QLatin1String(", "))));
        QVERIFY(!texts.contains(QStringLiteral("الرئيسية")));
        cleanup();
        install(QLocale(QLocale::Arabic, QLocale::Yemen));
        texts = notFoundPageTexts();
        QVERIFY2(texts.contains(QStringLiteral("الرئيسية")), qPrintable(texts.join(QLatin1String(", "))));
        QVERIFY(texts.contains(QStringLiteral("Page Not Found")));
    }

    // The C++ texts are translated when they are given, not when the program starts.
    void cppTextsFollowTheBundle()
    {
        install(QLocale(QLocale::English));
        QCOMPARE(AuthForms::loginPhoneError(QString()), QStringLiteral("Please enter your phone number"));
        // Two spaces count as an empty field.
        QCOMPARE(AuthForms::requiredError(QStringLiteral("  ")), QStringLiteral("Required"));
        QCOMPARE(describeFailure(SocketFailure{}), QStringLiteral("No internet connection."));
        QCOMPARE(describeFailure(HttpFailure{HttpFailureKind::ConnectTimeout, {}, {}}),
                 QStringLiteral("The server took too long to respond. Please try again."));
        // An object without a name gets a placeholder name, and that placeholder is translated
        // too.
        QCOMPARE(parseUserProfile(json::Json::object()).fullName, QStringLiteral("Qelora patient"));
        cleanup();

        install(QLocale(QLocale::Arabic, QLocale::Yemen));
        QCOMPARE(AuthForms::loginPhoneError(QString()), QStringLiteral("يرجى إدخال رقم الهاتف"));
        QCOMPARE(AuthForms::requiredError(QStringLiteral("  ")), QStringLiteral("مطلوب"));
        // The constants hold the Arabic source texts, so the Arabic bundle has to give them back
        // unchanged.
        QCOMPARE(describeFailure(SocketFailure{}), failure_texts::noInternet);
        QCOMPARE(describeFailure(HttpFailure{HttpFailureKind::ConnectTimeout, {}, {}}), failure_texts::timedOut);
        QCOMPARE(parseUserProfile(json::Json::object()).fullName, QStringLiteral("مريض قيلورا"));
    }
};

// Creates the application object that install() dereferences. The moc file is included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
