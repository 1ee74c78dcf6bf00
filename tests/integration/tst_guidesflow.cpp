// The medical guides against the sandbox: each kind fetched once from its
// own address (and kept for a second list of the same kind), searched in
// Arabic and English through the tab's list model, an envelope without
// "success" read as an empty guide, and a failed request as the load's error.
#include "SandboxProcess.h"

#include "core/api/ApiClient.h"
#include "core/state/StateContainer.h"
#include "features/guides/GuideItemsSource.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;
using qelora::json::Json;

namespace {

// Each test builds its own Client, so it starts with a fresh StateContainer and what an earlier
// test loaded does not count as its fetch.
struct Client
{
    explicit Client(test::SandboxProcess &sandbox)
    {
        state = std::make_unique<StateContainer>(sandbox.containerOptions());
    }

    GuideItemsSource *source() { return state->shared<GuideItemsSource>(); }

    // A request the server answers, so that anything sent before has arrived.
    bool roundTrip()
    {
        bool answered = false;
        // Any finish counts as an answer, success or failure. The path lies outside api/catalog/,
        // so askedPaths() leaves this request out.
        state->api().get(QStringLiteral("api/public/doctors/1/schedules/"))->onFinished(state.get(), [&](const ApiCall &) {
            answered = true;
        });
        return QTest::qWaitFor([&] { return answered; }, 10000);
    }

    std::unique_ptr<StateContainer> state;
};

// Waits until the model has a load that is neither idle nor loading, for at most 20 seconds. A
// failed load also counts as settled, so callers that care check isReady() or isFailed()
// afterwards.
bool settled(GuideListModel &model)
{
    return QTest::qWaitFor([&] { return model.load() && !model.load()->isLoading()
                                        && model.load()->status() != Load::Status::Idle; },
                           20000);
}

// The GETs of the guides in the log, by path.
QStringList askedPaths(test::SandboxProcess &sandbox)
{
    QStringList asked;
    for (const Json &entry : sandbox.requests()) {
        const std::string path = entry.at("path").get<std::string>();
        // Repeats are kept, so a guide fetched twice shows up as two entries.
        if (entry.at("method") == "GET" && path.starts_with("api/catalog/"))
            asked.append(QString::fromStdString(path));
    }
    return asked;
}

QStringList titles(const GuideListModel &model, int role)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row), role).toString());
    return texts;
}

} // namespace

class TestGuidesFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_sandbox.start()); }
    // Qt Test runs this before every test function and every data row, so a fault set by one test
    // cannot reach the next, even when that test stops early.
    void init() { QVERIFY(m_sandbox.clearFault()); }

    void eachKindOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("atLeast");
        QTest::newRow("medication") << "medication" << "api/catalog/medications/" << 10000;
        QTest::newRow("diagnosis") << "diagnosis" << "api/catalog/diagnoses/" << 100;
        QTest::newRow("procedure") << "procedure" << "api/catalog/procedures/" << 20;
    }

    void eachKindOnce()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(int, atLeast);
        // The sandbox is shared by all tests, so its log is emptied before the client exists and
        // then holds only this row's requests.
        QVERIFY(m_sandbox.clearRequests());
        Client c(m_sandbox);
        GuideListModel model(*c.source(), kind);
        // Checks the model's signals and indexes while the rows arrive, so it has to be attached
        // before the wait.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(settled(model));
        QVERIFY(model.load()->isReady());
        QVERIFY2(model.count() >= atLeast, qPrintable(QString::number(model.count())));
        QCOMPARE(model.total(), model.count());
        {
            // A second list of the kind shares the load.
            GuideListModel again(*c.source(), kind);
            // Compared without waiting: the second list must have its rows as soon as it is built,
            // from the load that has already finished.
            QCOMPARE(again.count(), model.count());
        }
        QVERIFY(c.roundTrip());
        // The whole list is compared, so a second GET of the same guide fails here just as a GET
        // of another guide would.
        QCOMPARE(askedPaths(m_sandbox), QStringList{path});
    }

    void search_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("nameWord"); // in every name found, in any case
        QTest::newRow("arabic medication") << "medication" << "باراسيتامول" << "Paracetamol";
        QTest::newRow("english medication") << "medication" << "  PARACETAMOL " << "Paracetamol";
        QTest::newRow("icd code") << "diagnosis" << "J45" << "Asthma";
        QTest::newRow("arabic disease") << "diagnosis" << "الربو" << "Asthma";
        QTest::newRow("procedure type") << "procedure" << "أشعة" << "";
    }

    void search()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, nameWord);
        Client c(m_sandbox);
        GuideListModel model(*c.source(), kind);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(settled(model));
        const int all = model.count();
        model.setQuery(typed);
        QVERIFY(model.count() > 0);
        // Together with the check above, this rules out both a search that finds nothing and a
        // query that is ignored.
        QVERIFY(model.count() < all);
        const QList<GuideItem> items = [&] {
            QList<GuideItem> list;
            for (int row = 0; row < model.rowCount(); ++row)
                list.append(model.data(model.index(row), GuideListModel::RecordRole).value<GuideItem>());
            return list;
        }();
        for (const GuideItem &item : items)
            QVERIFY2(item.name.contains(nameWord, Qt::CaseInsensitive), qPrintable(item.name));
        // Every entry found holds the query in one of its searched texts.
        const QString query = typed.trimmed().toLower();
        for (const GuideItem &item : items) {
            QVERIFY(item.name.toLower().contains(query) || item.nameArText().contains(query)
                    || item.subtitleText().toLower().contains(query));
        }
        model.setQuery(QString());
        QCOMPARE(model.count(), all);
    }

    void asthmaCard()
    {
        Client c(m_sandbox);
        GuideListModel model(*c.source(), QStringLiteral("diagnosis"));
        QVERIFY(settled(model));
        // Typed in lower case while the subtitle expected below has "J45", so the search must
        // ignore case.
        model.setQuery(QStringLiteral("j45"));
        const QStringList subtitles = titles(model, GuideListModel::SubtitleRole);
        // QStringList::contains() compares whole strings, so a subtitle with a longer code would
        // not satisfy this.
        QVERIFY(subtitles.contains(QStringLiteral("رمز التشخيص الدولي: J45")));
    }

    void refusedEnvelopeIsEmpty()
    {
        // Set before the client and model exist, so that the first fetch already meets the fault.
        QVERIFY(m_sandbox.setFault({{"envelope_error", true}, {"paths", {"api/catalog/procedures/"}}}));
        Client c(m_sandbox);
        GuideListModel model(*c.source(), QStringLiteral("procedure"));
        QVERIFY(settled(model));
        // The refused envelope must end as a ready load with no rows, unlike the failed request in
        // the next test.
        QVERIFY(model.load()->isReady());
        QCOMPARE(model.count(), 0);
    }

    void failedRequestIsAnError()
    {
        QVERIFY(m_sandbox.setFault({{"html500", true}, {"paths", {"api/catalog/diagnoses/"}}}));
        Client c(m_sandbox);
        GuideListModel model(*c.source(), QStringLiteral("diagnosis"));
        QVERIFY(settled(model));
        QVERIFY(model.load()->isFailed());
        QVERIFY(!model.load()->failureText().isEmpty());
        QCOMPARE(model.count(), 0);
        // Lifted before the refresh, or the retry would meet the same fault.
        QVERIFY(m_sandbox.clearFault());
        model.load()->refresh();
        // Waits for isReady() rather than settled(), which would accept the earlier failure if the
        // load had not yet left that state.
        QVERIFY(QTest::qWaitFor([&] { return model.load()->isReady(); }, 20000));
        QVERIFY(model.count() > 0);
    }

private:
    test::SandboxProcess m_sandbox;
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestGuidesFlow)
#include "tst_guidesflow.moc"
