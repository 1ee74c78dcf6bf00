import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// Today's clinic queue of the signed-in patient: the clinic and doctor, then
// the patient's number, the number being seen, the patients ahead and the
// approximate wait. Takes no space while the queue is loading, failed or
// there is no active appointment today.
Item {
    id: card
    readonly property liveQueue queue: today.queue
    readonly property bool shown: today.load !== null && today.load.ready && card.queue.hasActiveAppointment

    objectName: "liveQueueCard"
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("طابور العيادة اليوم")
    visible: card.shown
    implicitHeight: card.shown ? body.implicitHeight + 32 : 0

    TodayQueue {
        id: today
    }

    // One figure of the queue over its caption.
    component Figure: ColumnLayout {
        id: figure
        property alias name: value.objectName
        property alias value: value.text
        property alias colour: value.color
        property alias caption: caption.text
        Layout.fillWidth: true
        Layout.preferredWidth: 1 // four equal columns
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: figure.caption + ": " + figure.value
        Label {
            id: value
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Black
            elide: Text.ElideRight
        }
        Label {
            id: caption
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.placeholderText
            font.pixelSize: Theme.fontTiny
            wrapMode: Text.Wrap
        }
    }

    // The dark ground: a diagonal gradient in a rounded rectangle.
    Canvas {
        id: ground
        anchors.fill: parent
        onWidthChanged: ground.requestPaint()
        onHeightChanged: ground.requestPaint()
        onPaint: {
            const ctx = ground.getContext("2d")
            ctx.reset()
            const gradient = ctx.createLinearGradient(0, 0, ground.width, ground.height)
            gradient.addColorStop(0, Theme.shadow)
            gradient.addColorStop(1, Theme.deepText)
            ctx.fillStyle = gradient
            ctx.beginPath()
            ctx.roundedRect(0, 0, ground.width, ground.height, 20, 20)
            ctx.fill()
        }
    }

    ColumnLayout {
        id: body
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Rectangle {
                width: 10
                height: 10
                radius: 5
                color: Theme.success
            }
            Label {
                objectName: "queueClinic"
                Layout.fillWidth: true
                text: card.queue.hasClinicName ? card.queue.clinicName : qsTr("العيادة")
                color: Theme.mutedBorder
                font.pixelSize: Theme.fontSmall
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                id: doctor
                objectName: "queueDoctor"
                Layout.preferredWidth: Math.ceil(doctor.implicitWidth) // layouts round widths down
                Layout.maximumWidth: body.width * 0.55
                text: card.queue.doctorName
                color: Theme.onPrimary
                font.pixelSize: Theme.fontBody
                font.weight: Font.ExtraBold
                elide: Text.ElideRight
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.tint(Theme.onPrimary, 0.12)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Figure {
                name: "queueYourNumber"
                value: "#" + card.queue.yourQueueNumber
                colour: Theme.success
                caption: qsTr("دورك الحالي")
            }
            Figure {
                name: "queueServing"
                value: "#" + card.queue.currentServingNumber
                colour: Theme.amber
                caption: qsTr("يُعاين الآن")
            }
            Figure {
                name: "queueAhead"
                value: qsTr("%1 مرضى").arg(card.queue.patientsAhead)
                colour: Theme.onPrimary
                caption: qsTr("أمامك بالانتظار")
            }
            Figure {
                name: "queueWait"
                value: qsTr("%1 دقيقة").arg(card.queue.estimatedWaitMinutes)
                colour: Theme.lightBlue
                caption: qsTr("الوقت التقريبي")
            }
        }
    }
}
