import QtQuick
import QtQuick.Controls
import Qelora

// One list of the appointments screen ("upcoming", "completed" or
// "cancelled"): its cards over the patient's appointments, or a line saying
// that it is empty.
Item {
    id: tabPage
    required property string tab
    required property MyAppointmentsModel source
    // The patient asked to cancel one of the cards' appointments.
    signal cancelRequested(appointment record)
    objectName: "list:" + tabPage.tab

    AppointmentTabModel {
        id: appointments
        sourceModel: tabPage.source
        tab: tabPage.tab
    }

    ListView {
        objectName: "appointmentList"
        anchors.fill: parent
        visible: appointments.count > 0
        clip: true
        spacing: 12
        topMargin: 16
        bottomMargin: 16
        model: appointments
        ScrollBar.vertical: PageScrollBar {}
        delegate: AppointmentCard {
            id: card
            required property int index
            // The tab page that holds the list of this card.
            readonly property AppointmentList page: card.ListView.view.parent as AppointmentList
            objectName: "appointmentCard"
            x: (card.ListView.view.width - card.width) / 2
            width: Math.min(card.ListView.view.width - 32, 720)
            // Only an upcoming appointment can be paid, cancelled or joined.
            actionable: card.record.tab === "upcoming"
            onCancelRequested: card.page.cancelRequested(card.record)
        }
    }

    EmptyView {
        objectName: "emptyList"
        visible: appointments.count === 0
        anchors.centerIn: parent
        text: qsTr("لا توجد مواعيد في هذا القسم حالياً.")
    }
}
