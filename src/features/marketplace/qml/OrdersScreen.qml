pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// The patient's marketplace orders under six status tabs, narrowed by a
// text typed above them (order number, store or recipient). Signed out, an
// invitation to sign in. The query and the tab start afresh with each
// screen.
ScreenPage {
    id: page
    objectName: "ordersScreen"
    readonly property bool signedIn: App.auth.isAuthenticated
    // The typed query, trimmed and in lower case, as the tabs compare it.
    property string query: ""

    title: qsTr("مشترياتي وطلباتي الطبية")
    branded: page.signedIn
    bar.logoSize: 32
    barActions: MarketBarAction {
        objectName: "visitStoreAction"
        visible: page.signedIn
        iconName: "storefront"
        tip: qsTr("زيارة المتجر الطبي")
        onClicked: App.router.push("/marketplace")
    }

    // Opens the question before cancelling an order.
    function askToCancel(record: marketOrder) {
        cancelDialog.chosen = record
        cancelDialog.open()
    }

    // A tab of the bar: icon over label, white, faded while not chosen. A
    // page tab has no press action of its own for screen readers; this one
    // chooses it.
    component OrdersTabButton: TabButton {
        id: tabButton
        // The row of MarketOrders.tabs this button stands for.
        required property int tab
        readonly property var row: MarketOrders.tabs[tabButton.tab]
        readonly property string iconName: tabButton.row.icon
        objectName: "orderTab:" + tabButton.row.status
        text: tabButton.row.label
        width: implicitWidth
        font.pixelSize: Theme.fontSmall
        font.bold: true
        Accessible.name: tabButton.text
        Accessible.role: Accessible.PageTab
        Accessible.selected: tabButton.checked
        Accessible.onPressAction: tabButton.checked = true
        FocusRing {
            shown: tabButton.visualFocus
            offset: -3
        }
        contentItem: Column {
            spacing: 2
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: tabButton.iconName
                size: 20
                color: tabButton.checked ? Theme.onPrimary : Theme.tint(Theme.onPrimary, 0.7)
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: tabButton.text
                font: tabButton.font
                color: tabButton.checked ? Theme.onPrimary : Theme.tint(Theme.onPrimary, 0.7)
            }
        }
    }

    bar.extension: TabBar {
        id: tabs
        objectName: "orderTabs"
        width: parent ? parent.width : 0
        visible: page.signedIn
        height: page.signedIn ? implicitHeight : 0
        Material.accent: Theme.onPrimary
        background: null
        OrdersTabButton { tab: 0 }
        OrdersTabButton { tab: 1 }
        OrdersTabButton { tab: 2 }
        OrdersTabButton { tab: 3 }
        OrdersTabButton { tab: 4 }
        OrdersTabButton { tab: 5 }
    }

    SignInPrompt {
        objectName: "signInPrompt"
        visible: !page.signedIn
        anchors.centerIn: parent
        text: qsTr("سجل الدخول لعرض وتتبع طلباتك الطبية وسندات السداد")
        buttonText: qsTr("تسجيل الدخول الآن")
        buttonIcon: "login"
        buttonWidth: 200
    }

    ColumnLayout {
        anchors.fill: parent
        visible: page.signedIn
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: searchBox.implicitHeight + 24
            color: Theme.surface
            Rectangle {
                id: searchBox
                // As wide as the cards under it.
                width: Math.min(parent.width - 24, 720)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                implicitHeight: Math.max(48, searchInput.implicitHeight)
                radius: 14
                color: Theme.lightBackground
                border.color: searchInput.activeFocus ? Theme.primary : Theme.none
                border.width: searchInput.activeFocus ? 2 : 0
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 8
                    Icon { name: "search"; size: 22; color: Theme.primary }
                    TextField {
                        id: searchInput
                        objectName: "orderSearchField"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        placeholderText: qsTr("ابحث برقم الطلب (#ORD-..) أو اسم المتجر...")
                        placeholderTextColor: Theme.placeholderText
                        color: Theme.darkText
                        font.pixelSize: Theme.fontBody
                        background: null
                        topPadding: 10
                        bottomPadding: 10
                        leftPadding: 0
                        rightPadding: 0
                        horizontalAlignment: TextInput.AlignRight
                        LayoutMirroring.enabled: false
                        inputMethodHints: Qt.ImhNoPredictiveText
                        Accessible.name: qsTr("البحث في الطلبات")
                        Accessible.description: searchInput.placeholderText
                        Accessible.searchEdit: true
                        onTextChanged: page.query = searchInput.text.trim().toLowerCase()
                    }
                    ToolButton {
                        id: clearButton
                        objectName: "clearOrderSearch"
                        visible: page.query.length > 0
                        implicitWidth: 36
                        implicitHeight: 36
                        contentItem: Icon { name: "close"; size: 20; color: Theme.secondaryText }
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: qsTr("مسح البحث")
                        Accessible.onPressAction: clearButton.clicked()
                        onClicked: searchInput.clear()
                    }
                }
            }
        }

        StackLayout {
            id: views
            objectName: "orderTabViews"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            OrdersTab {
                status: MarketOrders.tabs[0].status
                query: page.query
                onCancelRequested: record => page.askToCancel(record)
            }
            OrdersTab {
                status: MarketOrders.tabs[1].status
                query: page.query
                onCancelRequested: record => page.askToCancel(record)
            }
            OrdersTab {
                status: MarketOrders.tabs[2].status
                query: page.query
                onCancelRequested: record => page.askToCancel(record)
            }
            OrdersTab {
                status: MarketOrders.tabs[3].status
                query: page.query
                onCancelRequested: record => page.askToCancel(record)
            }
            OrdersTab {
                status: MarketOrders.tabs[4].status
                query: page.query
                onCancelRequested: record => page.askToCancel(record)
            }
            OrdersTab {
                status: MarketOrders.tabs[5].status
                query: page.query
                onCancelRequested: record => page.askToCancel(record)
            }
        }
    }

    ConfirmDialog {
        id: cancelDialog
        objectName: "cancelOrderDialog"
        // The order asked about; none before the first question.
        property var chosen: null
        title: qsTr("إلغاء الطلب الطبي")
        // The number is isolated left to right inside the Arabic question.
        text: cancelDialog.chosen === null ? ""
              : qsTr("هل أنت متأكد من رغبتك في إلغاء الطلب #%1 وفك حجز المخزون بالمستودع؟")
                    .replace("#%1", "\u2066#%1\u2069").arg(cancelDialog.chosen.orderNumber)
        dismissText: qsTr("تراجع")
        dismissName: "keepOrderButton"
        confirmText: qsTr("نعم، تأكيد الإلغاء")
        confirmName: "confirmCancelOrderButton"
        textName: "cancelOrderDialogText"
        onConfirmed: CommerceActions.cancelOrder(cancelDialog.chosen.id)
    }

    // The outcome of a cancellation asked for here: a green bar when the
    // order was cancelled; a refusal says why in red (the card stays as it
    // was).
    Connections {
        target: CommerceActions
        function onCancelFinished(orderId: string, cancelled: bool) {
            if (!page.visible || cancelDialog.chosen === null || cancelDialog.chosen.id !== orderId)
                return
            if (cancelled)
                page.snack(qsTr("تم إلغاء الطلب وفك حجز المخزون"), Theme.success)
            else
                page.snack(CommerceActions.state.error, Theme.alert)
        }
    }
}
