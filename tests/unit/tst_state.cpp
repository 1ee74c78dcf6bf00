// The state container's loads and actions: when a load fetches, and how the
// patient's loads follow the sign-in state.
#include "core/session/AuthStateHolder.h"
#include "core/state/Action.h"
#include "core/state/Load.h"
#include "core/state/LoadFamily.h"

#include <QtTest>

using namespace qelora;

namespace {

// A sign-in state the test can set.
class TestAuth : public AuthStateHolder
{
public:
    void signIn(const QString &name)
    {
        UserProfile user;
        user.fullName = name;
        update({.isAuthenticated = true, .user = user});
    }
    void signOut() { update({.isAuthenticated = false, .user = std::optional<UserProfile>()}); }
    void setLoading(bool loading) { update({.isLoading = loading}); }
};

// A load of a number whose fetches the test answers by hand.
struct CountingLoad
{
    int fetches = 0;
    std::function<void(LoadOf<int>::Result)> pending;
    LoadOf<int> load{[this](QObject *, std::function<void(LoadOf<int>::Result)> done) {
                         ++fetches;
                         pending = std::move(done);
                     },
                     -1};
    void answer(int value) { std::exchange(pending, {})(value); }
};

} // namespace

class TestState : public QObject
{
    Q_OBJECT

private slots:
    void fetchesOnlyWhenWatched()
    {
        CountingLoad c;
        QCOMPARE(c.fetches, 0);
        QCOMPARE(c.load.value(), -1);
        c.load.watch();
        QCOMPARE(c.fetches, 1);
        QVERIFY(c.load.isLoading());
        c.answer(5);
        QVERIFY(c.load.isReady());
        QCOMPARE(c.load.value(), 5);
        // A second watcher reuses the data.
        c.load.watch();
        QCOMPARE(c.fetches, 1);
        c.load.invalidate();
        QCOMPARE(c.fetches, 2);
        c.answer(6);
        QCOMPARE(c.load.value(), 6);
        // Not watched: invalidation waits for the next watch.
        c.load.unwatch();
        c.load.unwatch();
        c.load.invalidate();
        QCOMPARE(c.fetches, 2);
        c.load.watch();
        QCOMPARE(c.fetches, 3);
        // refresh() fetches now.
        c.answer(7);
        c.load.refresh();
        QCOMPARE(c.fetches, 4);
    }

    void staleAnswersAreDropped()
    {
        CountingLoad c;
        c.load.watch();
        auto first = std::exchange(c.pending, {});
        c.load.refresh();
        first(1); // the answer of the superseded fetch
        QVERIFY(c.load.isLoading());
        c.answer(2);
        QCOMPARE(c.load.value(), 2);
    }

    void failuresAreRecordedAndClearedByTheNextFetch()
    {
        CountingLoad c;
        c.load.watch();
        c.pending(Failure{ApiFailure{QStringLiteral("تعذر التحميل")}});
        QVERIFY(c.load.isFailed());
        QVERIFY(!c.load.isLoading());
        QCOMPARE(c.load.errorText(), QStringLiteral("تعذر التحميل"));
        c.load.refresh();
        QVERIFY(c.load.isLoading());
        QVERIFY(c.load.errorText().isEmpty());
    }

    void patientLoadsFollowTheSignInState()
    {
        TestAuth auth;
        CountingLoad c;
        c.load.belongsToPatient(&auth);
        c.load.watch();
        // Signed out: the empty value, no request.
        QCOMPARE(c.fetches, 0);
        QVERIFY(c.load.isReady());
        QCOMPARE(c.load.value(), -1);
        auth.signIn(QStringLiteral("أحمد"));
        QCOMPARE(c.fetches, 1);
        c.answer(3);
        // A state change that is not about the patient fetches nothing.
        auth.setLoading(true);
        auth.setLoading(false);
        QCOMPARE(c.fetches, 1);
        // A profile update is.
        auth.signIn(QStringLiteral("أحمد علي"));
        QCOMPARE(c.fetches, 2);
        c.answer(4);
        auth.signOut();
        QCOMPARE(c.fetches, 2);
        QCOMPARE(c.load.value(), -1);
        // Unwatched while the patient changes: fetched on the next watch only.
        c.load.unwatch();
        auth.signIn(QStringLiteral("سارة"));
        QCOMPARE(c.fetches, 2);
        c.load.watch();
        QCOMPARE(c.fetches, 3);
    }

    // A view may keep showing earlier data while a load fetches again, but
    // never data of a failed fetch or of another patient.
    void refreshingKeepsEarlierData()
    {
        TestAuth auth;
        auth.signIn(QStringLiteral("أحمد"));
        CountingLoad c;
        c.load.belongsToPatient(&auth);
        c.load.watch();
        QVERIFY(c.load.isLoading());
        QVERIFY(!c.load.isRefreshing()); // nothing fetched yet
        c.answer(3);
        c.load.invalidate();
        QVERIFY(c.load.isLoading());
        QVERIFY(c.load.isRefreshing());
        QCOMPARE(c.load.value(), 3);
        c.pending(Failure{OtherFailure{QStringLiteral("x")}});
        c.load.refresh();
        QVERIFY(!c.load.isRefreshing()); // the last fetch failed
        c.answer(4);
        auth.signIn(QStringLiteral("سارة"));
        QVERIFY(c.load.isLoading());
        QVERIFY(!c.load.isRefreshing()); // another patient
    }

    void familiesKeepOneLoadPerKey()
    {
        int made = 0;
        LoadFamily<int, CountingLoad> family([&made](const int &) {
            ++made;
            return new CountingLoad;
        });
        CountingLoad *a = family.get(1);
        QCOMPARE(family.get(1), a);
        QVERIFY(family.get(2) != a);
        QCOMPARE(made, 2);
        delete family.get(1);
        delete family.get(2);
    }

    void actionStates()
    {
        Action action;
        Action::Done finish;
        QVERIFY(action.run([&](QObject *, Action::Done done) { finish = std::move(done); }));
        QVERIFY(action.isRunning());
        // A second run while running is refused.
        QVERIFY(!action.run([](QObject *, Action::Done) { QFAIL("ran twice"); }));
        QSignalSpy failed(&action, &Action::failedWith);
        finish(Failure{ApiFailure{QStringLiteral("الموعد محجوز")}});
        QVERIFY(!action.isRunning());
        QCOMPARE(action.errorText(), QStringLiteral("الموعد محجوز"));
        QCOMPARE(failed.count(), 1);
        QSignalSpy succeeded(&action, &Action::succeeded);
        QVERIFY(action.run([](QObject *, Action::Done done) { done(std::nullopt); }));
        QVERIFY(!action.isFailed());
        QCOMPARE(succeeded.count(), 1);
    }
};

QTEST_MAIN(TestState)
#include "tst_state.moc"
