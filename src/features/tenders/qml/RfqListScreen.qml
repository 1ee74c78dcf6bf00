pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qelora

// The open requests for quotation ("/marketplace/rfq"): one card a request
// with what is wanted, how much and where to, and how many offers it has.
// A failed load shows the empty list's text. The bar's button opens the
// new-request form.
ScreenPage {
    id: page
    objectName: "rfqListScreen"
    title: qsTr("مناقصات الأدوية (RFQ)")
    branded: true
    bar.logoSize: 28
    bar.brandedTitleName: "rfqListTitle"
    bar.titleName: "rfqListTitle"
    barActions: MarketBarAction {
        objectName: "newRfqAction"
        iconName: "add"
        tip: qsTr("نشر طلب استفسار جديد")
        onClicked: App.router.push("/marketplace/rfq/new")
    }

    readonly property RfqListModel requests: RfqListModel {}

    LoadView {
        anchors.fill: parent
        load: page.requests.load
        errorTitle: qsTr("حدث خطأ: ")
        spinnerName: "rfqLoading"
        errorName: "rfqError"
        errorTextName: "rfqErrorText"

        EmptyView {
            objectName: "rfqEmpty"
            visible: page.requests.count === 0
            anchors.centerIn: parent
            text: qsTr("لا توجد مناقصات نشطة حالياً.")
        }

        ListView {
            id: list
            objectName: "rfqList"
            anchors.fill: parent
            visible: list.count > 0
            model: page.requests
            clip: true
            spacing: 10
            topMargin: 12
            bottomMargin: 16
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: PageScrollBar {}
            delegate: Item {
                id: row
                required property rfqRequest record
                width: list.width
                height: card.implicitHeight
                RfqCard {
                    id: card
                    width: Math.min(row.width - 32, 860)
                    anchors.horizontalCenter: parent.horizontalCenter
                    record: row.record
                }
            }
        }
    }
}
