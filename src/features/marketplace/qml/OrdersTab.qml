pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The orders of one status tab ("" for all), narrowed by the screen's text
// query: the cards, or a spinner, the failure with a retry button, or the
// empty section with the way to the store. Pulling the list down loads the
// tab again.
Item {
    id: tabPage
    required property string status
    required property string query
    // The patient asked to cancel one of the cards' orders.
    signal cancelRequested(marketOrder record)
    objectName: "ordersTab:" + tabPage.status

    MyOrdersModel {
        id: orders
        status: tabPage.status
    }
    // The orders that match the screen's query.
    OrderFilterModel {
        id: shown
        sourceModel: orders
        query: tabPage.query
    }
    readonly property Load load: orders.load
    // The list was pulled down and its load has not answered yet.
    property bool pulled: false
    Connections {
        target: tabPage.load
        function onStateChanged() {
            if (tabPage.load && !tabPage.load.loading)
                tabPage.pulled = false
        }
    }

    BusyIndicator {
        objectName: "ordersLoading"
        anchors.centerIn: parent
        visible: tabPage.load !== null && tabPage.load.loading && !tabPage.load.refreshing
        running: visible
        Accessible.name: qsTr("جارٍ التحميل")
    }

    ColumnLayout {
        objectName: "ordersError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: tabPage.load !== null && tabPage.load.failed
        spacing: 12
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "cloud_off"
            size: 48
            color: Theme.alert
        }
        Label {
            objectName: "ordersErrorText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("تعذر تحميل الطلبات: %1").arg(tabPage.load ? tabPage.load.errorText : "")
            color: Theme.alert
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }
        PrimaryButton {
            objectName: "ordersRetryButton"
            Layout.alignment: Qt.AlignHCenter
            iconName: "refresh"
            text: qsTr("إعادة المحاولة")
            onClicked: tabPage.load.refresh()
        }
    }

    ColumnLayout {
        objectName: "ordersEmpty"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: tabPage.load !== null && (tabPage.load.ready || tabPage.load.refreshing) && shown.count === 0
        spacing: 10
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "description"
            size: 56
            color: Theme.placeholderText
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("لا توجد طلبات في هذا القسم حالياً.")
            color: Theme.darkText
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("يمكنك تصفح المتجر الطبي وحجز الأدوية والمستلزمات فوراً.")
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
        }
        PrimaryButton {
            objectName: "browseStoreButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            iconName: "shopping_cart"
            text: qsTr("تصفح المتجر الطبي الآن")
            onClicked: App.router.push("/marketplace")
        }
    }

    // Pulled down: a spinner over the list until its load has answered.
    BusyIndicator {
        objectName: "ordersRefreshing"
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        z: 1
        visible: tabPage.pulled
        running: visible
        Accessible.name: qsTr("جارٍ التحديث")
    }

    ListView {
        id: list
        objectName: "orderList"
        anchors.fill: parent
        visible: tabPage.load !== null && (tabPage.load.ready || tabPage.load.refreshing) && shown.count > 0
        clip: true
        spacing: 12
        topMargin: 16
        bottomMargin: 16
        model: shown
        ScrollBar.vertical: PageScrollBar {}
        // Pull to refresh: dragging the top of the list well down.
        onDragEnded: {
            if (list.contentY < list.originY - list.topMargin - 70) {
                tabPage.pulled = true
                tabPage.load.refresh()
            }
        }
        delegate: OrderCard {
            id: card
            x: (list.width - card.width) / 2
            width: Math.min(list.width - 32, 720)
            onCancelRequested: tabPage.cancelRequested(card.record)
        }
    }
}
