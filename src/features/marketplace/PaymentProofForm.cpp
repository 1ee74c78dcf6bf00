/*
 * Gathers a transfer number, the sender's details, a receipt file and one of the seller's
 * accounts, and sends them as the payment proof of an order. start() has to run before submit()
 * can send anything, since it supplies the container, the accounts and the action whose state
 * drives busy(). missing() is the one check of completeness: submit() stops on what it lists, and
 * refreshProblem() repeats it as the patient fills the gaps. The result arrives later, through
 * submitted() or refused().
 */
#include "features/marketplace/PaymentProofForm.h"

#include "core/platform/FileChoice.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/marketplace/CommerceActions.h"
#include "features/marketplace/StoreAccounts.h"

#include <QCoreApplication>

namespace qelora {

namespace {
// Has to equal the context written out in each QT_TRANSLATE_NOOP, or the runtime lookup will not
// find the extracted text.
constexpr const char *context = "qelora::PaymentProofForm";

QString translated(const char *text)
{
    return QCoreApplication::translate(context, text);
}
} // namespace

PaymentProofForm::PaymentProofForm(QObject *parent) : QObject(parent), m_accounts(new StoreAccountsModel(this))
{
    // The selection is worked out from the rows, so a change in them can move it, and can also add
    // or remove the "no account" problem.
    const auto accountsChanged = [this] {
        emit this->accountsChanged();
        emit selectionChanged();
        refreshProblem();
    };
    connect(m_accounts, &QAbstractItemModel::modelReset, this, accountsChanged);
    connect(m_accounts, &QAbstractItemModel::rowsInserted, this, accountsChanged);
    connect(m_accounts, &QAbstractItemModel::rowsRemoved, this, accountsChanged);
    connect(m_accounts, &QAbstractItemModel::rowsMoved, this, accountsChanged);
    connect(m_accounts, &QAbstractItemModel::dataChanged, this, accountsChanged);
}

PaymentProofForm::~PaymentProofForm() = default;

void PaymentProofForm::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        start(*state);
}

void PaymentProofForm::start(StateContainer &state)
{
    m_state = &state;
    // The action comes from the shared CommerceActions and is not made for this form, so it may
    // already be running; hence the busyChanged() at the end.
    m_action = state.shared<CommerceActions>()->state();
    connect(m_action, &Action::stateChanged, this, &PaymentProofForm::busyChanged);
    m_accounts->setAccounts(state.shared<StoreAccounts>());
    m_accounts->setStoreKey(storeKey());
    emit busyChanged();
}

// Only the account list follows the order: typed fields, the file and the messages stay. An order
// equal in every field is ignored, so a refetch without changes does not disturb the form.
void PaymentProofForm::setOrder(const MarketOrder &order)
{
    if (order == m_order)
        return;
    m_order = order;
    m_accounts->setStoreKey(storeKey());
    emit orderChanged();
}

// Entries keep the order of the records, so a position in this list is the index chooseAccount()
// expects.
QStringList PaymentProofForm::accountChoices() const
{
    QStringList choices;
    // The number reads left to right inside the Arabic entry (else a number
    // with hyphens comes out with its groups reversed).
    for (const StoreAccount &account : m_accounts->records())
        choices.append(QStringLiteral("%1: \u2066%2\u2069").arg(account.channelTypeDisplay, account.accountNumber));
    return choices;
}

// The choice is remembered by id, not by row. With accounts A, B, C and B chosen the result is 1;
// if A goes it is 0, and if B goes it falls back to the first row. The id is not forgotten, so B
// is selected again if it returns.
int PaymentProofForm::selectedIndex() const
{
    const QList<StoreAccount> &accounts = m_accounts->records();
    if (accounts.isEmpty())
        return -1;
    for (qsizetype row = 0; row < accounts.size(); ++row) {
        // A null QString equals an empty one, so without the null test an account with an empty id
        // would count as chosen before any choice was made.
        if (!m_chosenAccountId.isNull() && accounts.at(row).id == m_chosenAccountId)
            return int(row);
    }
    return 0;
}

std::optional<StoreAccount> PaymentProofForm::selectedAccount() const
{
    const int index = selectedIndex();
    if (index < 0)
        return std::nullopt;
    return m_accounts->records().at(index);
}

void PaymentProofForm::chooseAccount(int index)
{
    // An index outside the rows, such as the -1 of an empty selection, leaves the earlier choice
    // in place.
    const QList<StoreAccount> &accounts = m_accounts->records();
    if (index < 0 || index >= accounts.size())
        return;
    m_chosenAccountId = accounts.at(index).id;
    emit selectionChanged();
}

void PaymentProofForm::setTransferNumber(const QString &text)
{
    if (text == m_transferNumber)
        return;
    m_transferNumber = text;
    emit fieldsChanged();
    refreshProblem();
}

void PaymentProofForm::setSenderName(const QString &text)
{
    if (text == m_senderName)
        return;
    m_senderName = text;
    // Neither the sender's name nor the phone is part of missing(), so these setters have no
    // problem text to refresh.
    emit fieldsChanged();
}

void PaymentProofForm::setSenderPhone(const QString &text)
{
    if (text == m_senderPhone)
        return;
    m_senderPhone = text;
    emit fieldsChanged();
}

QString PaymentProofForm::fileLabel() const
{
    if (m_filePath.isEmpty())
        return translated(QT_TRANSLATE_NOOP("qelora::PaymentProofForm", "إرفاق صورة السند أو الإشعار *"));
    return fileDisplayName(m_filePath);
}

QString PaymentProofForm::fileFilterLabel() const
{
    return translated(QT_TRANSLATE_NOOP("qelora::PaymentProofForm", "صورة السند أو الإشعار"));
}

QStringList PaymentProofForm::fileExtensions()
{
    return {QStringLiteral("jpg"), QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("pdf")};
}

bool PaymentProofForm::busy() const
{
    return m_action && m_action->isRunning();
}

void PaymentProofForm::choosePath(const QString &path)
{
    if (path.isEmpty())
        return; // the picker was cancelled
    // A refused file leaves the earlier one attached: after a.pdf, choosing b.txt sets the error
    // but m_filePath still holds a.pdf. The problem text is refreshed only on success, as only
    // then does missing() change.
    if (!hasFileExtension(path, fileExtensions())) {
        m_fileError = translated(QT_TRANSLATE_NOOP(
            "qelora::PaymentProofForm", "صيغة الملف غير مدعومة، يرجى اختيار صورة JPG أو PNG أو ملف PDF"));
    } else {
        m_filePath = path;
        m_fileError.clear();
        refreshProblem();
    }
    emit fileChanged();
}

QStringList PaymentProofForm::missing() const
{
    QStringList texts;
    if (!selectedAccount())
        texts.append(translated(QT_TRANSLATE_NOOP("qelora::PaymentProofForm",
                                                  "لا يوجد حساب للبائع يمكن إرسال السند إليه، يرجى التواصل مع البائع")));
    // Spaces alone count as no number.
    if (m_transferNumber.trimmed().isEmpty())
        texts.append(translated(QT_TRANSLATE_NOOP("qelora::PaymentProofForm",
                                                  "يرجى إدخال رقم الحوالة أو رقم الإشعار البنكي")));
    if (m_filePath.isEmpty())
        texts.append(translated(QT_TRANSLATE_NOOP("qelora::PaymentProofForm", "يرجى إرفاق صورة السند أو الإشعار")));
    return texts;
}

void PaymentProofForm::setMessages(const QString &problem, const QString &failure)
{
    if (problem == m_problemText && failure == m_failureText)
        return;
    m_problemText = problem;
    m_failureText = failure;
    emit messagesChanged();
}

void PaymentProofForm::refreshProblem()
{
    // Acts only while a problem is on display, so a patient is not warned before the first
    // submit(). With two gaps listed, filling one leaves one line; filling both clears the text,
    // and it stays clear until the next submit().
    if (!m_problemText.isEmpty())
        setMessages(missing().join(QLatin1Char('\n')), m_failureText);
}

// False without a container, while the action is running or when something is missing. Only the
// last of these sets a message.
bool PaymentProofForm::submit()
{
    if (!m_state || busy())
        return false;
    const QStringList gaps = missing();
    if (!gaps.isEmpty()) {
        setMessages(gaps.join(QLatin1Char('\n')), QString());
        return false;
    }
    // Dereferencing relies on missing() having just found a selected account; keep that check
    // ahead of this line.
    const StoreAccount account = *selectedAccount();
    PaymentProofRequest request;
    request.orderId = m_order.id;
    request.destinationAccountId = account.id;
    request.transactionReference = m_transferNumber;
    request.senderFullName = m_senderName;
    request.senderPhone = m_senderPhone;
    // The amount is the order's grand total; the patient does not enter one.
    request.depositedAmount = m_order.grandTotal;
    request.receiptPath = m_filePath;
    // Cleared before sending, so an earlier failure does not stay on screen during the new
    // attempt.
    setMessages(QString(), QString());
    // The page may close while the request runs. The callback holds a QPointer instead of this,
    // and does nothing once the form is gone.
    QPointer<PaymentProofForm> self(this);
    return m_state->shared<CommerceActions>()->submitPaymentProof(request, [self](bool sent) {
        if (!self)
            return;
        if (sent) {
            emit self->submitted();
            return;
        }
        const QString text = self->m_action ? self->m_action->errorText() : paymentProofFailureText();
        self->setMessages(QString(), text);
        emit self->refused(text);
    });
}

} // namespace qelora
