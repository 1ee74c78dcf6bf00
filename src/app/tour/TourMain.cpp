// The screenshot tour: starts the application as usual, visits every route of
// the table at each window size, and writes one PNG per screen and size.
//   qelora-tour OUTDIR [WIDTHxHEIGHT ...]
//
// With --a11y it takes no pictures: it is driven by an accessibility checker
// (scripts/a11y-check) over stdin and stdout, one line each way.
//   qelora-tour --a11y [--base URL] [--only NAME] [WIDTHxHEIGHT ...]
// Once a screen has settled it prints "screen NAME-WxH" and waits for one of
//   next    go on to the next screen ("done" after the last, then it exits)
//   where   answers "at LOCATION" (the router's page on top) and waits again
//   again   shows the same screen afresh (after the checker pressed something)
//   quit    exits
// --base (either mode) points the run at another server (a sandbox on a
// free port);
// --only NAME visits only the screen NAME (or NAME-WxH; several separated by
// commas, in either mode); the steps that sign in and out still run.
// --text-scale F (either mode) shows every screen with its text F times the
// default size; the pictures are named NAME-textP-WxH.png (P = F in percent).
#include "app/AppRoutes.h"
#include "core/navigation/AppRouter.h"
#include "app/Application.h"
#include "app/ErrorHook.h"
#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"
#include "features/appointments/PatientAppointments.h"
#include "features/assistant/RequestAssistant.h"
#include "features/emergency/HealthPassSource.h"
#include "features/family/FamilyMember.h"
#include "features/telemedicine/TelemedicineSession.h"


#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSocketNotifier>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <unistd.h>

Q_IMPORT_QML_PLUGIN(QeloraPlugin)

namespace {

struct Step
{
    QString name;               // file name without the size
    std::function<void()> show; // brings the screen up
    int settleMs;               // time for loads and animations
    bool capture = true;        // false: a step that only changes state
};

QString fileNameOf(const QString &pattern)
{
    QString name = pattern;
    name.remove(QRegularExpression(QStringLiteral("/:[A-Za-z]+")));
    name.remove(0, 1);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name;
}

// Lines from the checker on stdin, handed over one at a time.
class CommandReader
{
public:
    explicit CommandReader(std::function<void(const QByteArray &)> onLine)
        : m_onLine(std::move(onLine))
        , m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { readMore(); });
    }

private:
    void readMore()
    {
        char chunk[512];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            // The checker is gone: nothing more will come.
            m_notifier.setEnabled(false);
            m_onLine(QByteArrayLiteral("quit"));
            return;
        }
        m_buffer.append(chunk, n);
        qsizetype end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            const QByteArray line = m_buffer.left(end).trimmed();
            m_buffer.remove(0, end + 1);
            if (!line.isEmpty())
                m_onLine(line);
        }
    }

    std::function<void(const QByteArray &)> m_onLine;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
};

// The first item under `root` (in the window's item tree) with the name.
QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    return nullptr;
}

void say(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    qelora::installErrorHook();
    QStringList args = QCoreApplication::arguments();
    const bool a11y = args.size() > 1 && args.at(1) == QLatin1String("--a11y");
    QString outDir;
    QStringList only;
    double textScale = 0; // 0: as the system chooses
    qelora::ApiConfig api = qelora::ApiConfig::fromBuildSettings();
    if (a11y)
        args.removeAt(1);
    for (qsizetype i = 1; i + 1 < args.size();) {
        if (args.at(i) == QLatin1String("--base")) {
            api.baseUrl = QUrl(args.at(i + 1));
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--only")) {
            only = args.at(i + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
            args.remove(i, 2);
        } else if (args.at(i) == QLatin1String("--text-scale")) {
            textScale = args.at(i + 1).toDouble();
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    if (!a11y) {
        if (args.size() < 2) {
            std::fprintf(stderr,
                         "usage: qelora-tour [--base URL] [--only NAME,...] [--text-scale F] OUTDIR [WIDTHxHEIGHT ...]\n"
                         "       qelora-tour --a11y [--base URL] [--only NAME] [--text-scale F] [WIDTHxHEIGHT ...]\n");
            return 2;
        }
        outDir = args.takeAt(1);
        QDir().mkpath(outDir);
    }
    QList<QSize> sizes;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QStringList wh = args.at(i).split(QLatin1Char('x'));
        if (wh.size() == 2)
            sizes.append(QSize(wh.at(0).toInt(), wh.at(1).toInt()));
    }
    if (sizes.isEmpty())
        sizes = {QSize(420, 800), QSize(1280, 800)};

    auto state = qelora::createApplicationState(api);
    if (textScale > 0)
        state->setTextScale(textScale);
    const QString scaleSuffix = state->textScale() != 1.0
                                    ? QStringLiteral("-text%1").arg(qRound(state->textScale() * 100))
                                    : QString();
    qelora::loadStoredAccessToken(state->session());
    qelora::configureApplication(app);
    QQmlApplicationEngine engine;
    if (!qelora::loadRootWindow(engine, *state))
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    qelora::finishStartupAfterFirstFrame(window, *state);
    qelora::AppRouter *router = state->router();

    QList<Step> steps;
    steps.append({QStringLiteral("splash"), [router] { router->go(QStringLiteral("/splash")); }, 2200});
    for (const QString &pattern : qelora::routePatterns()) {
        if (pattern == QLatin1String("/splash"))
            continue;
        const QString location = qelora::sampleLocation(pattern);
        const bool tab = qelora::tabPaths.contains(pattern);
        // Two patterns can differ only in a parameter ("/marketplace/orders"
        // and "/marketplace/orders/:id"): the second keeps the parameter's name.
        QString name = fileNameOf(pattern);
        for (const Step &earlier : std::as_const(steps)) {
            if (earlier.name == name) {
                name = pattern.mid(1).remove(QLatin1Char(':')).replace(QLatin1Char('/'), QLatin1Char('-'));
                break;
            }
        }
        steps.append({name,
                      [router, location, tab] {
                          router->go(QStringLiteral("/home"));
                          if (!tab)
                              router->push(location);
                          else
                              router->go(location);
                      },
                      1200});
    }
    steps.append({QStringLiteral("not-found"),
                  [router] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/no-such-page"));
                  },
                  900});

    qelora::StateContainer *assistantState = state.get();
    steps.append({QStringLiteral("assistant-sheet"),
                  [assistantState] {
                      assistantState->router()->go(QStringLiteral("/home"));
                      assistantState->shared<qelora::RequestAssistant>()->showSheet();
                  },
                  1200});
    steps.append({QStringLiteral("drawer"),
                  [router] {
                      router->go(QStringLiteral("/home"));
                      router->openDrawer();
                  },
                  1200});

    // The same places signed in as the demo patient of the sandbox, with
    // the appointments the sandbox holds for it.
    qelora::StateContainer *container = state.get();
    steps.append({QStringLiteral("sign-in"),
                  [container] {
                      container->router()->go(QStringLiteral("/home"));
                      container->auth()->login(QStringLiteral("774234456"), QStringLiteral("774234456"));
                      container->shared<qelora::PatientAppointments>()->appointments()->watch();
                  },
                  2500, false});
    for (const QString &tab : {QStringLiteral("/home"), QStringLiteral("/my-appointments"), QStringLiteral("/profile")}) {
        steps.append({fileNameOf(tab) + QStringLiteral("-signed-in"), [router, tab] { router->go(tab); }, 1500});
    }
    // The account form with its password section open, scrolled so that
    // the section shows.
    steps.append({QStringLiteral("profile-form-signed-in"),
                  [router, window] {
                      router->go(QStringLiteral("/profile"));
                      QTimer::singleShot(600, window, [window] {
                          QQuickItem *toggle = itemNamed(window->contentItem(), QStringLiteral("passwordSectionToggle"));
                          if (!toggle)
                              return;
                          if (!toggle->property("checked").toBool()) {
                              QMetaObject::invokeMethod(toggle, "toggle");
                              QMetaObject::invokeMethod(toggle, "toggled");
                          }
                          QTimer::singleShot(400, window, [window] {
                              QQuickItem *body = itemNamed(window->contentItem(), QStringLiteral("profileContent"));
                              QQuickItem *section = itemNamed(window->contentItem(), QStringLiteral("passwordSection"));
                              if (!body || !section)
                                  return;
                              const qreal most =
                                  std::max<qreal>(0, body->property("contentHeight").toReal() - body->height());
                              const qreal top = section->mapToItem(body->property("contentItem").value<QQuickItem *>(),
                                                                   QPointF(0, 0)).y();
                              body->setProperty("contentY", std::min(most, std::max<qreal>(0, top - 24)));
                          });
                      });
                  },
                  1800});
    steps.append({QStringLiteral("appointment-confirmation-signed-in"),
                  [container] {
                      const auto &appointments =
                          container->shared<qelora::PatientAppointments>()->appointments()->value().items;
                      container->router()->go(QStringLiteral("/home"));
                      container->router()->push(
                          QStringLiteral("/appointment-confirmation"),
                          appointments.isEmpty() ? QVariant() : QVariant::fromValue(appointments.constFirst()));
                  },
                  1200});
    // The fee payment of the demo patient's next visit (its transfer waits
    // for the hospital's check), with the first bank account chosen.
    steps.append({QStringLiteral("fee-payment-signed-in"),
                  [container, window] {
                      const auto &appointments =
                          container->shared<qelora::PatientAppointments>()->appointments()->value().items;
                      QString location = QStringLiteral("/payment/1");
                      for (const qelora::Appointment &appointment : appointments) {
                          if (appointment.status == QLatin1String("scheduled")) {
                              location = QStringLiteral("/payment/%1?doctor=%2&fee=%3")
                                             .arg(appointment.id)
                                             .arg(QString::fromLatin1(QUrl::toPercentEncoding(appointment.doctorName)))
                                             .arg(appointment.feesCollected, 0, 'f', 1);
                              break;
                          }
                      }
                      container->router()->go(QStringLiteral("/my-appointments"));
                      container->router()->push(location);
                      // The accounts come from the server: choose one once they show.
                      QTimer::singleShot(1200, window, [window] {
                          if (QQuickItem *card = itemNamed(window->contentItem(), QStringLiteral("paymentMethodCard1")))
                              QMetaObject::invokeMethod(card, "clicked");
                      });
                  },
                  2200});
    // The marketplace as the demo patient: the catalogue, a listing, its
    // checkout sheet, the orders and the first of them.
    const QString listing = QStringLiteral("/marketplace/listing/omron-m3-bp-monitor");
    steps.append({QStringLiteral("marketplace-signed-in"), [router] { router->go(QStringLiteral("/marketplace")); }, 1800});
    steps.append({QStringLiteral("listing-signed-in"),
                  [router, listing] {
                      router->go(QStringLiteral("/marketplace"));
                      router->push(listing);
                  },
                  1800});
    steps.append({QStringLiteral("checkout-signed-in"),
                  [router, listing, &engine] {
                      router->go(QStringLiteral("/marketplace"));
                      router->push(listing);
                      // The sheet opens from the listing once it has loaded.
                      QTimer::singleShot(1500, &engine, [&engine] {
                          auto *stack = engine.rootObjects().constFirst()->findChild<QObject *>(QStringLiteral("rootStack"));
                          auto *page = stack ? stack->property("currentItem").value<QObject *>() : nullptr;
                          if (page)
                              QMetaObject::invokeMethod(page, "openCheckout");
                      });
                  },
                  3000});
    steps.append({QStringLiteral("orders-signed-in"),
                  [router] {
                      router->go(QStringLiteral("/marketplace"));
                      router->push(QStringLiteral("/marketplace/orders"));
                  },
                  1800});
    steps.append({QStringLiteral("order-signed-in"),
                  [router] {
                      router->go(QStringLiteral("/marketplace"));
                      router->push(QStringLiteral("/marketplace/orders/1"));
                  },
                  1800});
    // A demo order awaiting payment (the newest, at the blood-pressure
    // monitor's store): its page scrolled down to the store's accounts, and
    // the receipt sheet over it.
    const QString awaitingOrder = QStringLiteral("/marketplace/orders/12");
    steps.append({QStringLiteral("order-payment-signed-in"),
                  [router, window, awaitingOrder] {
                      router->go(QStringLiteral("/marketplace"));
                      router->push(awaitingOrder);
                      QTimer::singleShot(1500, window, [window] {
                          QQuickItem *body = itemNamed(window->contentItem(), QStringLiteral("orderContent"));
                          QQuickItem *card = itemNamed(window->contentItem(), QStringLiteral("storeAccountsCard"));
                          if (!body || !card)
                              return;
                          const qreal most = std::max<qreal>(0, body->property("contentHeight").toReal() - body->height());
                          const qreal cardTop = card->mapToItem(body->property("contentItem").value<QQuickItem *>(), QPointF(0, 0)).y();
                          body->setProperty("contentY", std::min(most, std::max<qreal>(0, cardTop - 120)));
                      });
                  },
                  2400});
    steps.append({QStringLiteral("order-proof-sheet-signed-in"),
                  [router, awaitingOrder, &engine] {
                      router->go(QStringLiteral("/marketplace"));
                      router->push(awaitingOrder);
                      // The sheet opens from the order once its accounts have loaded.
                      QTimer::singleShot(1500, &engine, [&engine] {
                          auto *stack = engine.rootObjects().constFirst()->findChild<QObject *>(QStringLiteral("rootStack"));
                          auto *page = stack ? stack->property("currentItem").value<QObject *>() : nullptr;
                          if (page)
                              QMetaObject::invokeMethod(page, "openProofSheet");
                      });
                  },
                  3000});
    // The medical file as the demo patient: its three tabs, and the sheet
    // that adds an outside report.
    const auto showFileTab = [router, window](int index) {
        router->go(QStringLiteral("/dossier"));
        if (QQuickItem *tabs = itemNamed(window->contentItem(), QStringLiteral("medicalFileTabs")))
            tabs->setProperty("currentIndex", index);
    };
    steps.append({QStringLiteral("dossier-signed-in"), [showFileTab] { showFileTab(0); }, 1800});
    steps.append({QStringLiteral("dossier-prescriptions-signed-in"), [showFileTab] { showFileTab(1); }, 1200});
    steps.append({QStringLiteral("dossier-radiology-signed-in"), [showFileTab] { showFileTab(2); }, 1200});
    steps.append({QStringLiteral("report-upload-signed-in"),
                  [showFileTab, window] {
                      showFileTab(0);
                      // The sheet opens once the tab is on show.
                      QTimer::singleShot(400, window, [window] {
                          if (QQuickItem *page = itemNamed(window->contentItem(), QStringLiteral("medicalFileScreen")))
                              QMetaObject::invokeMethod(page, "openUpload");
                      });
                  },
                  1800});
    // The emergency card as the demo patient, its edit sheet, and the health
    // pass opened from the home tab.
    steps.append({QStringLiteral("emergency-id-signed-in"),
                  [router] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/emergency-id"));
                  },
                  1800});
    steps.append({QStringLiteral("emergency-edit-signed-in"),
                  [router, window] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/emergency-id"));
                      QTimer::singleShot(900, window, [window] {
                          if (QQuickItem *page = itemNamed(window->contentItem(), QStringLiteral("emergencyCardScreen")))
                              QMetaObject::invokeMethod(page, "openEditor");
                      });
                  },
                  2000});
    steps.append({QStringLiteral("health-pass-signed-in"),
                  [container] {
                      container->router()->go(QStringLiteral("/home"));
                      container->shared<qelora::HealthPassSource>()->showHealthPassSheet();
                  },
                  1800});
    steps.append({QStringLiteral("drawer-signed-in"),
                  [container] {
                      container->router()->go(QStringLiteral("/home"));
                      container->router()->openDrawer();
                  },
                  1200});
    steps.append({QStringLiteral("pill-reminder-signed-in"),
                  [router] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/pill-reminder"));
                  },
                  1800});
    steps.append({QStringLiteral("pill-reminder-log-signed-in"),
                  [router, window] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/pill-reminder"));
                      // The log lies below the medications: scrolled to the end.
                      QTimer::singleShot(1200, window, [window] {
                          if (QQuickItem *body = itemNamed(window->contentItem(), QStringLiteral("pillReminderBody")))
                              body->setProperty("contentY", body->property("contentHeight").toReal()
                                                                - body->height());
                      });
                  },
                  2000});
    // The vital signs as the demo patient (blood pressure, with its trend),
    // and the sheet that adds a blood-pressure reading.
    steps.append({QStringLiteral("vitals-signed-in"),
                  [router] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/vitals-tracker"));
                  },
                  1800});
    steps.append({QStringLiteral("vitals-add-signed-in"),
                  [router, window] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/vitals-tracker"));
                      QTimer::singleShot(900, window, [window] {
                          if (QQuickItem *page = itemNamed(window->contentItem(), QStringLiteral("vitalsScreen")))
                              QMetaObject::invokeMethod(page, "openAdd");
                      });
                  },
                  2000});
    // The public medical guides: the medications searched for a name typed
    // in Arabic, then the diseases and the procedures tabs.
    steps.append({QStringLiteral("guides-medications"),
                  [router, window] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/catalogs"));
                      QTimer::singleShot(1500, window, [window] {
                          if (QQuickItem *field = itemNamed(window->contentItem(), QStringLiteral("guideSearch:medication")))
                              field->setProperty("text", QStringLiteral("باراسيتامول"));
                      });
                  },
                  2600});
    for (const char *kind : {"diagnosis", "procedure"}) {
        const QString tab = QStringLiteral("guideTab:") + QLatin1String(kind);
        steps.append({QString::fromLatin1(kind[0] == 'd' ? "guides-diagnoses" : "guides-procedures"),
                      [router, window, tab] {
                          router->go(QStringLiteral("/home"));
                          router->push(QStringLiteral("/catalogs"));
                          QTimer::singleShot(600, window, [window, tab] {
                              if (QQuickItem *button = itemNamed(window->contentItem(), tab))
                                  button->setProperty("checked", true);
                          });
                      },
                      2200});
    }
    // The family vault as the demo patient, its add sheet, the son's file,
    // and the vaccination schedule.
    steps.append({QStringLiteral("family-vault-signed-in"),
                  [router] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/family-vault"));
                  },
                  1800});
    steps.append({QStringLiteral("family-add-signed-in"),
                  [router, window] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/family-vault"));
                      QTimer::singleShot(900, window, [window] {
                          if (QQuickItem *page = itemNamed(window->contentItem(), QStringLiteral("familyVaultScreen")))
                              QMetaObject::invokeMethod(page, "openAdd");
                      });
                  },
                  2000});
    steps.append({QStringLiteral("dependent-dossier-signed-in"),
                  [router] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/family-vault"));
                      // The seeded son (the second member of a fresh sandbox).
                      router->push(qelora::dependantFileLocation(QStringLiteral("DEP-0002"),
                                                                 QStringLiteral("يوسف محمد أحمد العبسي")));
                  },
                  1800});
    steps.append({QStringLiteral("vaccinations-signed-in"),
                  [router] {
                      router->go(QStringLiteral("/home"));
                      router->push(QStringLiteral("/vaccinations"));
                  },
                  1800});
    // The drug tenders: the open requests, the new-request form (signed in,
    // with its publish button) and the first seeded request with its three
    // quotes, each pushed above the catalogue.
    steps.append({QStringLiteral("rfq-list"),
                  [router] {
                      router->go(QStringLiteral("/marketplace"));
                      router->push(QStringLiteral("/marketplace/rfq"));
                  },
                  1800});
    steps.append({QStringLiteral("rfq-new"),
                  [router] {
                      router->go(QStringLiteral("/marketplace"));
                      router->push(QStringLiteral("/marketplace/rfq/new"));
                  },
                  1200});
    steps.append({QStringLiteral("rfq-detail"),
                  [router] {
                      router->go(QStringLiteral("/marketplace"));
                      router->push(QStringLiteral("/marketplace/rfq/1"));
                  },
                  1800});
    // A video visit of the demo patient's next appointment, with test
    // patterns for the camera and a tone for the microphone: waiting for the
    // doctor, then in a call with the sandbox's doctor page in a headless
    // browser (its fake camera is the doctor's picture).
    const auto nextVisitId = [container] {
        for (const qelora::Appointment &appointment : container->shared<qelora::PatientAppointments>()->appointments()->value().items)
            if (appointment.status == QLatin1String("scheduled"))
                return QString::number(appointment.id);
        return QStringLiteral("1");
    };
    auto doctorBrowser = std::make_shared<QProcess>();
    auto browserProfile = std::make_shared<QTemporaryDir>();
    steps.append({QStringLiteral("video-call-waiting-signed-in"),
                  [container, nextVisitId] {
                      qelora::setMediaEngineFactory(qelora::testMediaEngine);
                      container->router()->go(QStringLiteral("/my-appointments"));
                      container->router()->push(QStringLiteral("/telemedicine/") + nextVisitId());
                  },
                  3500});
    steps.append({QStringLiteral("video-call-in-call-signed-in"),
                  [container, nextVisitId, doctorBrowser, browserProfile, api] {
                      const QString id = nextVisitId();
                      container->router()->go(QStringLiteral("/my-appointments"));
                      container->router()->push(QStringLiteral("/telemedicine/") + id);
                      const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
                      if (browser.isEmpty()) {
                          say(QStringLiteral("video call: chromium is not installed; the doctor does not call"));
                          return;
                      }
                      QUrl page = api.baseUrl.resolved(QUrl(QStringLiteral("doctor/")));
                      page.setQuery(QStringLiteral("phone=780000001&password=780000001&autostart=1&appointment=") + id);
                      doctorBrowser->start(browser, {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                                                     QStringLiteral("--use-fake-device-for-media-stream"),
                                                     QStringLiteral("--use-fake-ui-for-media-stream"),
                                                     QStringLiteral("--allow-loopback-in-peer-connection"),
                                                     QStringLiteral("--ignore-certificate-errors"),
                                                     QStringLiteral("--remote-debugging-port=0"),
                                                     QStringLiteral("--user-data-dir=") + browserProfile->path(),
                                                     page.toString()});
                  },
                  12000});
    steps.append({QStringLiteral("video-call-end"),
                  [container, doctorBrowser] {
                      doctorBrowser->kill();
                      doctorBrowser->waitForFinished(5000);
                      container->router()->go(QStringLiteral("/my-appointments"));
                      qelora::setMediaEngineFactory({});
                  },
                  500, false});
    steps.append({QStringLiteral("sign-out"),
                  [container] {
                      container->shared<qelora::PatientAppointments>()->appointments()->unwatch();
                      container->auth()->logout();
                      container->router()->go(QStringLiteral("/home"));
                  },
                  1200, false});

    // The checker's commands: the screen on show waits for one of them.
    auto current = std::make_shared<std::function<void()>>(); // shows the current screen again
    auto waiting = std::make_shared<bool>(false);
    auto next = std::make_shared<std::function<void()>>();
    std::unique_ptr<CommandReader> reader;
    if (a11y) {
        reader = std::make_unique<CommandReader>([=, &app](const QByteArray &command) {
            if (command == "quit") {
                app.quit();
            } else if (command == "where") {
                say(QStringLiteral("at ") + router->location());
            } else if (!*waiting) {
                say(QStringLiteral("error: no screen on show"));
            } else if (command == "next") {
                *waiting = false;
                (*next)();
            } else if (command == "again") {
                *waiting = false;
                (*current)();
            } else {
                say(QStringLiteral("error: unknown command ") + QString::fromUtf8(command));
            }
        });
    }

    // Runs every step at every size, one after the other on the event loop.
    auto index = std::make_shared<qsizetype>(0);
    *next = [=, &app] {
        const qsizetype total = steps.size() * sizes.size();
        if (*index >= total) {
            if (a11y)
                say(QStringLiteral("done"));
            app.quit();
            return;
        }
        const QSize size = sizes.at(*index / steps.size());
        const Step step = steps.at(*index % steps.size());
        ++*index;
        const QString screen = QStringLiteral("%1-%2x%3").arg(step.name).arg(size.width()).arg(size.height());
        if (step.capture && !only.isEmpty() && !only.contains(step.name) && !only.contains(screen)) {
            (*next)();
            return;
        }
        window->resize(size);
        step.show();
        if (a11y && step.capture) {
            *current = [=] {
                window->resize(size);
                step.show();
                QTimer::singleShot(step.settleMs, window, [=] {
                    *waiting = true;
                    say(QStringLiteral("screen ") + screen);
                });
            };
        }
        QTimer::singleShot(step.settleMs, window, [=] {
            if (!step.capture) {
                (*next)();
                return;
            }
            if (a11y) {
                *waiting = true;
                say(QStringLiteral("screen ") + screen);
                return;
            }
            const QString file = QStringLiteral("%1/%2-%3x%4.png")
                                     .arg(outDir, step.name + scaleSuffix)
                                     .arg(size.width())
                                     .arg(size.height());
            window->grabWindow().save(file);
            (*next)();
        });
    };
    // Let the first frame and the start-up loads settle.
    QTimer::singleShot(800, window, [next] { (*next)(); });
    return app.exec();
}
