#pragma once

#include "features/marketplace/MarketOrder.h"
#include "features/marketplace/StoreAccount.h"
#include "features/marketplace/StoreAccounts.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class Action;
class StateContainer;

// The payment proof of one order, held by the order's page so that its
// entries (the chosen account, the receipt, the transfer number, the
// depositor's name and phone) stay across openings of the sheet and after a
// refused submission; they are lost with the page. It also holds the
// store's accounts (started for every order the page shows).
//
// submit() sends the proof to the chosen account (the first one while none
// is chosen) for the order's grand total. An incomplete proof (no account,
// no receipt, a blank transfer number) sends nothing and says in
// `problemText` what is missing; a refused one keeps everything and puts the
// server's words in `failureText`.
class PaymentProofForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(qelora::MarketOrder order READ order WRITE setOrder NOTIFY orderChanged)
    // seller_store_slug, or the order's id when that is empty.
    Q_PROPERTY(QString storeKey READ storeKey NOTIFY orderChanged)
    // The store's accounts in the server's order.
    Q_PROPERTY(qelora::StoreAccountsModel *accounts READ accounts CONSTANT)
    // The drop-down's entries: "{channel_type_display}: {account_number}",
    // the number isolated left to right.
    Q_PROPERTY(QStringList accountChoices READ accountChoices NOTIFY accountsChanged)
    // The account a proof goes to: the chosen one, else the first (-1: none).
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString transferNumber READ transferNumber WRITE setTransferNumber NOTIFY fieldsChanged)
    Q_PROPERTY(QString senderName READ senderName WRITE setSenderName NOTIFY fieldsChanged)
    Q_PROPERTY(QString senderPhone READ senderPhone WRITE setSenderPhone NOTIFY fieldsChanged)
    // The receipt's local path ("" before one is attached).
    Q_PROPERTY(QString filePath READ filePath NOTIFY fileChanged)
    Q_PROPERTY(bool fileChosen READ fileChosen NOTIFY fileChanged)
    // The attach button's label: the receipt's file name, or
    // "إرفاق صورة السند أو الإشعار *".
    Q_PROPERTY(QString fileLabel READ fileLabel NOTIFY fileChanged)
    // Why the last picked file was not taken ("" when it was).
    Q_PROPERTY(QString fileError READ fileError NOTIFY fileChanged)
    // The picker's filter: its label and the extensions it offers.
    Q_PROPERTY(QString fileFilterLabel READ fileFilterLabel CONSTANT)
    Q_PROPERTY(QList<QString> fileExtensions READ fileExtensions CONSTANT)
    // A marketplace action runs (the shared action state).
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // What the last press found missing, one line each ("" when nothing).
    Q_PROPERTY(QString problemText READ problemText NOTIFY messagesChanged)
    // The last refused submission's text ("" after a new try).
    Q_PROPERTY(QString failureText READ failureText NOTIFY messagesChanged)

public:
    explicit PaymentProofForm(QObject *parent = nullptr);
    ~PaymentProofForm() override;

    // Starts the form over a container (QML forms start by themselves).
    void start(StateContainer &state);

    MarketOrder order() const { return m_order; }
    void setOrder(const MarketOrder &order);
    QString storeKey() const { return storeKeyOf(m_order); }
    StoreAccountsModel *accounts() const { return m_accounts; }
    QStringList accountChoices() const;
    int selectedIndex() const;
    // The account a proof goes to, if any.
    std::optional<StoreAccount> selectedAccount() const;
    QString transferNumber() const { return m_transferNumber; }
    void setTransferNumber(const QString &text);
    QString senderName() const { return m_senderName; }
    void setSenderName(const QString &text);
    QString senderPhone() const { return m_senderPhone; }
    void setSenderPhone(const QString &text);
    QString filePath() const { return m_filePath; }
    bool fileChosen() const { return !m_filePath.isEmpty(); }
    QString fileLabel() const;
    QString fileError() const { return m_fileError; }
    QString fileFilterLabel() const;
    static QStringList fileExtensions();
    bool busy() const;
    QString problemText() const { return m_problemText; }
    QString failureText() const { return m_failureText; }

    // The patient chose the drop-down's entry at `index`.
    Q_INVOKABLE void chooseAccount(int index);
    // The picker's choice (a local path); "" (cancelled) changes nothing, and
    // a file of another type is not taken (fileError says why).
    Q_INVOKABLE void choosePath(const QString &path);
    // What is missing for a proof, one text per missing entry.
    QStringList missing() const;
    // Sends the proof when nothing is missing and no action runs; returns
    // whether it started. Its end is told by submitted() or refused().
    Q_INVOKABLE bool submit();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void orderChanged();
    void accountsChanged();
    void selectionChanged();
    void fieldsChanged();
    void fileChanged();
    void busyChanged();
    void messagesChanged();
    void submitted();
    void refused(const QString &text);

private:
    void setMessages(const QString &problem, const QString &failure);
    // After a press that found gaps: what is still missing, as entries change.
    void refreshProblem();

    QPointer<StateContainer> m_state;
    QPointer<Action> m_action;
    StoreAccountsModel *m_accounts = nullptr;
    MarketOrder m_order;
    QString m_chosenAccountId;
    QString m_transferNumber;
    QString m_senderName;
    QString m_senderPhone;
    QString m_filePath;
    QString m_fileError;
    QString m_problemText;
    QString m_failureText;
};

} // namespace qelora
