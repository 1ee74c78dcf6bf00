// The list models over loads: rows kept, moved, inserted and removed in place
// when new data arrives; the following pages fetched on demand and dropped
// when the list is fetched again meanwhile; the tabs of the appointments as
// filters over one list; and topics that invalidate loads across areas. Each
// model is checked by QAbstractItemModelTester throughout.
#include "core/state/Invalidation.h"
#include "core/state/RecordList.h"
#include "features/appointments/Appointment.h"
#include "features/appointments/AppointmentTabModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace qelora;

namespace {

// Calls with the same arguments build equal records. The tests rely on this when they send a list
// twice and expect no change to be reported.
Appointment appointment(qint64 id, const QString &status = QStringLiteral("scheduled"),
                        const QString &doctor = QStringLiteral("سالم"))
{
    Appointment a;
    a.id = id;
    a.status = status;
    a.doctorName = doctor;
    return a;
}

QList<Appointment> appointments(std::initializer_list<qint64> ids)
{
    QList<Appointment> list;
    for (qint64 id : ids)
        list.append(appointment(id));
    return list;
}

// A model of appointments whose load and pages the test answers by hand.
class Fixture
{
public:
    using Model = RecordListModelOf<Appointment>;

    // The constructor only stores the callbacks it is handed; nothing is answered until a test
    // calls answer() or morePage(). The lambdas capture this, so the fixture has to stay at one
    // address. The first page must have been asked for by the end of the constructor, since tests
    // call answer() straight away.
    Fixture()
        : load([this](QObject *, std::function<void(ListLoad<Appointment>::Result)> done) {
              firstPage = std::move(done);
          }),
          model([](const Appointment &a) { return a.id; }), tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        model.setSource(&load, [this](QObject *, int page, std::function<void(Model::PageResult)> done) {
            // Each request is logged, so a test can prove that a page was asked for once and not
            // twice.
            askedPages.append(page);
            morePage = std::move(done);
        });
    }

    // Answers the pending request for the first page. A nextPage of 0 says that no page follows;
    // any other value used here is the page to ask for next.
    void answer(const QList<Appointment> &items, int nextPage = 0)
    {
        // A failing QVERIFY returns from this helper only. The test is marked as failed, but its
        // body goes on after the call.
        QVERIFY(firstPage);
        // The callback is taken out before it is called. A second answer() without a new fetch
        // then fails the check above, and a request started from inside done() can store its own
        // callback without being wiped afterwards.
        auto done = std::exchange(firstPage, nullptr);
        done(RecordPage<Appointment>{items, nextPage});
    }

    // Reads the rows through index() and data(), as a view does, so the result shows what the
    // model exposes and not what was sent to it.
    QList<qint64> ids() const
    {
        QList<qint64> shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.append(model.index(row).data(role("id")).toLongLong());
        return shown;
    }
    // Looks up the role number by its name, so the tests do not depend on how the model numbers
    // its roles. An unknown name gives -1.
    int role(const QByteArray &name) const { return model.roleNames().key(name, -1); }

    // The order of the members matters. The stored callbacks and askedPages are built before load
    // and model, whose lambdas write to them, and the tester is built last because it takes a
    // pointer to the model. Destruction runs the other way round, so the tester goes first.
    std::function<void(ListLoad<Appointment>::Result)> firstPage;
    std::function<void(Model::PageResult)> morePage;
    QList<int> askedPages;
    ListLoad<Appointment> load;
    Model model;
    QAbstractItemModelTester tester;
};

} // namespace

class TestModels : public QObject
{
    Q_OBJECT

private slots:
    void rolesAreTheRecordsProperties()
    {
        Fixture f;
        f.answer({appointment(7, QStringLiteral("cancelled"), QStringLiteral("منى"))});
        QCOMPARE(f.model.rowCount(), 1);
        const QModelIndex row = f.model.index(0);
        QCOMPARE(row.data(f.role("doctorName")).toString(), QStringLiteral("منى"));
        // "tab" and "statusBadge" are read as roles too, although the test sets only the id, the
        // status and the doctor's name. Values worked out from the status are exposed just like
        // stored ones.
        QCOMPARE(row.data(f.role("tab")).toString(), QStringLiteral("cancelled"));
        QCOMPARE(row.data(f.role("statusBadge")).toString(), QStringLiteral("موعد ملغي"));
        QCOMPARE(row.data(RecordListModel::RecordRole).value<Appointment>().id, 7);
        // A role number outside the known ones has to give an invalid QVariant and not some other
        // property's value.
        QVERIFY(!f.model.index(0).data(RecordListModel::RecordRole + 500).isValid());
    }

    void newDataChangesRowsInPlace_data()
    {
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<QList<qint64>>("after");
        // "inserted" and "removed" count rows, while "moved" counts signals.
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("moved");

        QTest::newRow("same rows") << QList<qint64>{1, 2, 3} << QList<qint64>{1, 2, 3} << 0 << 0 << 0;
        QTest::newRow("one added at the top") << QList<qint64>{1, 2, 3} << QList<qint64>{9, 1, 2, 3} << 1 << 0 << 0;
        QTest::newRow("one removed in the middle") << QList<qint64>{1, 2, 3} << QList<qint64>{1, 3} << 0 << 1 << 0;
        // A record that only changes place must be reported as one move, not as a removal and an
        // insertion.
        QTest::newRow("last moved to the top") << QList<qint64>{1, 2, 3} << QList<qint64>{3, 1, 2} << 0 << 0 << 1;
        // Three moves are enough for four rows: 1 2 3 4 becomes 4 1 2 3, then 4 3 1 2, then 4 3 2
        // 1.
        QTest::newRow("reversed") << QList<qint64>{1, 2, 3, 4} << QList<qint64>{4, 3, 2, 1} << 0 << 0 << 3;
        QTest::newRow("emptied") << QList<qint64>{1, 2} << QList<qint64>{} << 0 << 2 << 0;
        QTest::newRow("from empty") << QList<qint64>{} << QList<qint64>{5, 6} << 2 << 0 << 0;
        // Equal ids are matched one for one. From 1 1 2, moving the 2 to the top gives 2 1 1, and
        // the third 1 is then a single new row.
        QTest::newRow("duplicate ids kept as sent") << QList<qint64>{1, 1, 2} << QList<qint64>{2, 1, 1, 1} << 1 << 0 << 1;
    }
    void newDataChangesRowsInPlace()
    {
        QFETCH(QList<qint64>, before);
        QFETCH(QList<qint64>, after);
        Fixture f;
        QList<Appointment> first;
        for (qint64 id : before)
            first.append(appointment(id));
        f.answer(first);
        QCOMPARE(f.ids(), before);

        // The spies are created after the first answer, so filling the empty model is not counted.
        QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy moved(&f.model, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        // refresh() makes the load ask again, which stores a new callback for the answer() below.
        f.load.refresh();
        QList<Appointment> second;
        for (qint64 id : after)
            second.append(appointment(id));
        f.answer(second);

        QCOMPARE(f.ids(), after);
        int insertedRows = 0;
        // The signal carries the parent, the first row and the last row. Summing last - first + 1
        // counts rows however they are grouped: rows 0 to 1 in one signal, or two signals of one
        // row each, both give 2.
        for (const auto &args : inserted)
            insertedRows += args.at(2).toInt() - args.at(1).toInt() + 1;
        int removedRows = 0;
        for (const auto &args : removed)
            removedRows += args.at(2).toInt() - args.at(1).toInt() + 1;
        QTEST(insertedRows, "inserted");
        QTEST(removedRows, "removed");
        QTEST(int(moved.size()), "moved");
        // A reset would give the right rows as well, but views would lose their selection and
        // current item, so it is ruled out separately.
        QCOMPARE(reset.size(), 0);
        // Unchanged records are not reported as changed.
        QCOMPARE(changed.size(), 0);
    }

    void aChangedRecordIsOneDataChange()
    {
        Fixture f;
        f.answer(appointments({1, 2, 3}));
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
        f.load.refresh();
        QList<Appointment> next = appointments({1, 2, 3});
        // Index 1 is the record with id 2. Its id stays the same, so the model has to recognise it
        // as the same row with new content.
        next[1].status = QStringLiteral("completed");
        f.answer(next);
        QCOMPARE(changed.size(), 1);
        // The first argument of dataChanged is the top left index, which shows that the row of the
        // changed record was reported.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(f.model.index(1).data(f.role("tab")).toString(), QStringLiteral("completed"));
    }

    void followingPagesAreFetchedOnDemand()
    {
        // The model tester asks for more too, as a view would: fetchMore()
        // must then be a no-op rather than a second request.
        Fixture f;
        // Before the first answer there is no next page to ask for, so fetching more has to wait
        // for the first page.
        QVERIFY(!f.model.canFetchMore({}));
        f.answer(appointments({1, 2}), 2);
        // The second call arrives while page 2 is still pending and must not send another request;
        // askedPages below holds a single 2.
        f.model.fetchMore({});
        f.model.fetchMore({});
        QVERIFY(f.model.isLoadingMore());
        QVERIFY(!f.model.canFetchMore({}));
        QCOMPARE(f.askedPages, QList<int>{2});
        // Each page names its successor: the answer to page 2 says 3, and that is the number the
        // next fetchMore() asks for.
        f.morePage(RecordPage<Appointment>{appointments({3, 4}), 3});
        // The list is in parentheses because the preprocessor would otherwise split the macro's
        // arguments at the commas inside the braces.
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3, 4}));
        f.model.fetchMore({});
        QCOMPARE(f.askedPages, (QList<int>{2, 3}));
        f.morePage(RecordPage<Appointment>{appointments({5}), 0});
        QVERIFY(!f.model.isLoadingMore());
        QCOMPARE(f.ids(), (QList<qint64>{1, 2, 3, 4, 5}));
        // The last page has been read.
        QVERIFY(!f.model.canFetchMore({}));
        // Calling fetchMore() without checking canFetchMore() must also be harmless after the last
        // page, so askedPages stays at 2 and 3.
        f.model.fetchMore({});
        QCOMPARE(f.askedPages, (QList<int>{2, 3}));
    }

    void aFailedPageStopsPagingUntilTheNextFetch()
    {
        Fixture f;
        f.answer(appointments({1}), 2);
        f.model.fetchMore({});
        // A failure keeps the rows already shown and ends paging. If canFetchMore() stayed true, a
        // view would go on asking for the page that has just failed.
        f.morePage(Failure{OtherFailure{QStringLiteral("تعذر")}});
        QCOMPARE(f.ids(), QList<qint64>{1});
        QVERIFY(!f.model.canFetchMore({}));
        QVERIFY(!f.model.isLoadingMore());
        f.load.refresh();
        f.answer(appointments({1}), 2);
        f.model.fetchMore({});
        // The new first page names page 2 again and clears the failed state, so page 2 is asked
        // for a second time.
        QCOMPARE(f.askedPages, (QList<int>{2, 2}));
    }

    void aPageOfAnOlderListIsDropped()
    {
        // A new search starts while page 2 of the old one is on its way.
        Fixture f;
        f.answer(appointments({1, 2}), 2);
        f.model.fetchMore({});
        // The callback is kept aside so that the old request can be answered late, after the list
        // has been replaced.
        auto stalePage = f.morePage;
        f.load.refresh();
        // refresh() gives up the pending page at once, before the new first page has arrived.
        QVERIFY(!f.model.isLoadingMore());
        f.answer(appointments({7}), 0);
        // The late page carries two rows and a next page number, and both must be ignored. The ids
        // show that rows 3 and 4 were not added, and canFetchMore() shows that page 3 was not
        // taken over.
        stalePage(RecordPage<Appointment>{appointments({3, 4}), 3});
        QCOMPARE(f.ids(), QList<qint64>{7});
        QVERIFY(!f.model.canFetchMore({}));
    }

    void tabsFilterOneList_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QList<qint64>>("ids");
        // Three statuses share this tab: scheduled (1), waiting (2) and with_doctor (6). The
        // postponed appointment (5) appears in none of the tabs tested here.
        QTest::newRow("upcoming") << "upcoming" << QList<qint64>{1, 2, 6};
        QTest::newRow("completed") << "completed" << QList<qint64>{3};
        QTest::newRow("cancelled") << "cancelled" << QList<qint64>{4};
        // An empty tab name shows no rows; it does not mean "no filter".
        QTest::newRow("no tab") << "" << QList<qint64>{};
    }
    void tabsFilterOneList()
    {
        QFETCH(QString, tab);
        Fixture f;
        AppointmentTabModel tabModel;
        QAbstractItemModelTester tester(&tabModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The source and the tab are set while the list is still empty, so the filter has to work
        // on rows that arrive later.
        tabModel.setSourceModel(&f.model);
        tabModel.setTab(tab);
        f.answer({appointment(1, QStringLiteral("scheduled")), appointment(2, QStringLiteral("waiting")),
                  appointment(3, QStringLiteral("completed")), appointment(4, QStringLiteral("cancelled")),
                  appointment(5, QStringLiteral("postponed")), appointment(6, QStringLiteral("with_doctor"))});
        QList<qint64> shown;
        // The role number comes from the source model but is used on the tab model, so the filter
        // must pass roles through unchanged.
        for (int row = 0; row < tabModel.rowCount(); ++row)
            shown.append(tabModel.index(row, 0).data(f.role("id")).toLongLong());
        QTEST(shown, "ids");
        QCOMPARE(tabModel.count(), shown.size());
    }

    void aCancelledAppointmentMovesTab()
    {
        Fixture f;
        AppointmentTabModel upcoming;
        AppointmentTabModel cancelled;
        QAbstractItemModelTester upcomingTester(&upcoming, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester cancelledTester(&cancelled, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both filters sit on the same source model, so one answer has to update the two of them
        // together.
        for (AppointmentTabModel *model : {&upcoming, &cancelled})
            model->setSourceModel(&f.model);
        upcoming.setTab(QStringLiteral("upcoming"));
        cancelled.setTab(QStringLiteral("cancelled"));
        f.answer(appointments({1, 2}));
        QCOMPARE(upcoming.count(), 2);
        // Created after the first answer, so it records only the step in which the cancelled tab
        // goes from 0 to 1.
        QSignalSpy countChanged(&cancelled, &AppointmentTabModel::countChanged);
        f.load.refresh();
        // Only the status of appointment 2 changes. The source reports changed data and not a new
        // row, and each filter has to test the row again: one drops it, the other takes it in.
        f.answer({appointment(1), appointment(2, QStringLiteral("cancelled"))});
        QCOMPARE(upcoming.count(), 1);
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!countChanged.isEmpty());
    }

    void topicsInvalidateTheLoadsThatFollowThem()
    {
        Invalidation invalidation;
        int fetches = 0;
        // This load answers at once with the counter's new value, so value() tells which fetch it
        // came from.
        LoadOf<int> watched([&](QObject *, std::function<void(LoadOf<int>::Result)> done) { done(++fetches); });
        // Follows another topic and is never watched here. It answers with a constant, so it
        // cannot disturb the counter.
        LoadOf<int> other([&](QObject *, std::function<void(LoadOf<int>::Result)> done) { done(100); });
        invalidation.follow(&watched, QStringLiteral("appointments"));
        invalidation.follow(&other, QStringLiteral("live-queue"));
        watched.watch();
        QCOMPARE(fetches, 1);
        // A watched load is fetched again immediately when its topic is invalidated.
        invalidation.invalidate(QStringLiteral("appointments"));
        QCOMPARE(fetches, 2);
        QCOMPARE(watched.value(), 2);
        // No load follows this topic, so the counter must stay at 2.
        invalidation.invalidate(QStringLiteral("orders"));
        QCOMPARE(fetches, 2);
        // Not watched: stale, fetched on the next watch.
        watched.unwatch();
        invalidation.invalidate(QStringLiteral("appointments"));
        QCOMPARE(fetches, 2);
        // The invalidation missed while unwatched is made up for by one fetch on the next watch,
        // from 2 to 3.
        watched.watch();
        QCOMPARE(fetches, 3);
    }
};

// Unlike the other two tests, this one uses QTEST_MAIN, which picks the application class from the
// Qt modules the test is built with.
QTEST_MAIN(TestModels)
#include "tst_models.moc"
