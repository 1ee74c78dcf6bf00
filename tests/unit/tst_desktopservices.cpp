// The desktop services: what reaches the system when a screen opens a link,
// dials a number or copies a text.

#include "core/platform/DesktopServices.h"
#include "core/platform/FileChoice.h"
#include "core/session/MemorySecureStore.h"
#include "core/state/StateContainer.h"

#include <QtTest>

using namespace qelora;

class TestDesktopServices : public QObject
{
    Q_OBJECT

    std::unique_ptr<StateContainer> m_state;
    QList<QUrl> m_opened;
    QStringList m_copied;

    DesktopServices *desktop() { return m_state->shared<DesktopServices>(); }

private slots:
    void init()
    {
        StateContainer::Options options;
        options.makeStore = [](QObject *parent) { return new MemorySecureStore(parent); };
        m_state = std::make_unique<StateContainer>(std::move(options));
        m_opened.clear();
        m_copied.clear();
        desktop()->setOpener([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
        desktop()->setCopier([this](const QString &text) { m_copied.append(text); });
    }

    // The number as given, surrounding white space dropped; nothing is
    // dialled for a blank number.
    void calls_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("opened");
        QTest::newRow("local") << "777123456" << "tel:777123456";
        QTest::newRow("international") << "+967771234567" << "tel:+967771234567";
        QTest::newRow("padded") << "  195 " << "tel:195";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank") << "   " << "";
    }
    void calls()
    {
        QFETCH(QString, phone);
        QFETCH(QString, opened);
        QCOMPARE(desktop()->call(phone), !opened.isEmpty());
        if (opened.isEmpty()) {
            QVERIFY(m_opened.isEmpty());
        } else {
            QCOMPARE(m_opened.size(), qsizetype(1));
            QCOMPARE(m_opened.constFirst().toString(), opened);
        }
    }

    // Links from server text reach the system only when they are web pages,
    // calls or e-mail.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("web page") << "https://example.org/a?b=1" << true;
        QTest::newRow("padded call") << " tel:777123456 " << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "/media/x.pdf" << false;
    }
    void links()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        QCOMPARE(desktop()->openLink(link), opened);
        QCOMPARE(m_opened.size(), qsizetype(opened ? 1 : 0));
        if (opened)
            QCOMPARE(m_opened.constFirst(), QUrl(link.trimmed()));
    }

    // A refusal by the system is reported to the caller.
    void refusedByTheSystem()
    {
        desktop()->setOpener([](const QUrl &) { return false; });
        QVERIFY(!desktop()->call(QStringLiteral("195")));
    }

    // The text is copied exactly, Arabic and spaces included.
    void copies()
    {
        const QString text = QStringLiteral("PAT-42 أحمد");
        desktop()->copyText(text);
        QCOMPARE(m_copied, QStringList{text});
    }

    // A picked file's name on screen and in an upload, and whether the
    // picker's extensions admit it.
    void fileRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("unix path") << "/home/p/receipt.pdf" << "receipt.pdf" << true;
        QTest::newRow("windows path") << "C:\\Users\\p\\سند.JPG" << QStringLiteral("سند.JPG") << true;
        QTest::newRow("mixed separators") << "C:/scans\\may/إيصال.png" << QStringLiteral("إيصال.png") << true;
        QTest::newRow("bare name") << "scan.jpeg" << "scan.jpeg" << true;
        QTest::newRow("other type") << "/tmp/receipt.pdf.exe" << "receipt.pdf.exe" << false;
        QTest::newRow("dot in folder only") << "/tmp/a.pdf/receipt" << "receipt" << false;
        QTest::newRow("trailing separator") << "/tmp/scans/" << "" << false;
    }
    void fileRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(bool, admitted);
        const QStringList extensions = {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("jpeg"),
                                        QStringLiteral("pdf")};
        QCOMPARE(fileDisplayName(path), name);
        QCOMPARE(hasFileExtension(path, extensions), admitted);
    }

    void fileFilterNamesBothCases()
    {
        QCOMPARE(fileNameFilter(QStringLiteral("سند"), {QStringLiteral("jpg"), QStringLiteral("PDF")}),
                 QStringLiteral("سند (*.jpg *.JPG *.pdf *.PDF)"));
        QCOMPARE(pickedFilePath(QUrl::fromLocalFile(QStringLiteral("/tmp/a b.png"))), QStringLiteral("/tmp/a b.png"));
        QCOMPARE(pickedFilePath(QUrl()), QString());
    }

    // Without a test's picker the window's dialog is asked, and only the
    // newest requester hears the answer; a cancelled dialog answers nothing.
    void pickAnswersTheNewestRequester()
    {
        QSignalSpy asked(desktop(), &DesktopServices::filePickRequested);
        QSignalSpy picked(desktop(), &DesktopServices::filePicked);
        QObject first;
        QObject second;
        const QStringList extensions = {QStringLiteral("pdf")};
        desktop()->pickFile(&first, QStringLiteral("أول"), QStringLiteral("سند"), extensions);
        desktop()->pickFile(&second, QStringLiteral("ثان"), QStringLiteral("سند"), extensions);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(desktop()->pickTitle(), QStringLiteral("ثان"));
        QCOMPARE(desktop()->pickNameFilters(), QStringList{QStringLiteral("سند (*.pdf *.PDF)")});

        desktop()->finishFilePick(QUrl::fromLocalFile(QStringLiteral("/tmp/r.pdf")));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).value<QObject *>(), &second);
        QCOMPARE(picked.at(0).at(1).toString(), QStringLiteral("/tmp/r.pdf"));

        // Answered once: a second report from the dialog reaches nobody.
        desktop()->finishFilePick(QUrl::fromLocalFile(QStringLiteral("/tmp/again.pdf")));
        QCOMPARE(picked.size(), 1);

        desktop()->pickFile(&first, QStringLiteral("أول"), QStringLiteral("سند"), extensions);
        desktop()->finishFilePick(QUrl());
        QCOMPARE(picked.size(), 1);
    }

    // A requester gone before the answer is not answered.
    void pickForAGoneRequester()
    {
        QSignalSpy picked(desktop(), &DesktopServices::filePicked);
        auto requester = std::make_unique<QObject>();
        desktop()->pickFile(requester.get(), QString(), QString(), {QStringLiteral("png")});
        requester.reset();
        desktop()->finishFilePick(QUrl::fromLocalFile(QStringLiteral("/tmp/r.png")));
        QCOMPARE(picked.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestDesktopServices)
#include "tst_desktopservices.moc"
