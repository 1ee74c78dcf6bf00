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
    readonly property var source: appState.liveQueue
    readonly property var queue: source.queue
    readonly property bool shown: source.ready && queue.hasActiveAppointment

    objectName: "liveQueueCard"
    visible: shown
    implicitHeight: shown ? body.implicitHeight + 32 : 0

    function figure(index) {
        switch (index) {
        case 0: return "#" + queue.yourQueueNumber
        case 1: return "#" + queue.currentServingNumber
        case 2: return qsTr("%1 مرضى").arg(queue.patientsAhead)
        default: return qsTr("%1 دقيقة").arg(queue.estimatedWaitMinutes)
        }
    }

    Component.onCompleted: source.watch()
    Component.onDestruction: source.unwatch()

    // The dark ground: a diagonal gradient in a rounded rectangle.
    Canvas {
        id: ground
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const gradient = ctx.createLinearGradient(0, 0, width, height)
            gradient.addColorStop(0, "#0F172A")
            gradient.addColorStop(1, "#1E293B")
            ctx.fillStyle = gradient
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, 20, 20)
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
                color: "#00C48C"
            }
            Label {
                objectName: "queueClinic"
                Layout.fillWidth: true
                text: card.queue.hasClinicName ? card.queue.clinicName : qsTr("العيادة")
                color: "#CBD5E1"
                font.pixelSize: 13
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                objectName: "queueDoctor"
                Layout.preferredWidth: Math.ceil(implicitWidth) // layouts round widths down
                Layout.maximumWidth: body.width * 0.55
                text: card.queue.doctorName
                color: "white"
                font.pixelSize: 14
                font.weight: Font.ExtraBold
                elide: Text.ElideRight
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(1, 1, 1, 0.12)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            // A fixed model: the figures follow the queue through bindings
            // inside each column, so a new queue never rebuilds the row.
            Repeater {
                model: [
                    { name: "queueYourNumber", colour: "#00C48C", label: qsTr("دورك الحالي") },
                    { name: "queueServing", colour: "#FFC107", label: qsTr("يُعاين الآن") },
                    { name: "queueAhead", colour: "#FFFFFF", label: qsTr("أمامك بالانتظار") },
                    { name: "queueWait", colour: "#4D94FF", label: qsTr("الوقت التقريبي") }
                ]
                ColumnLayout {
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1 // four equal columns
                    spacing: 2
                    Label {
                        objectName: modelData.name
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: card.figure(index)
                        color: modelData.colour
                        font.pixelSize: 18
                        font.weight: Font.Black
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.label
                        color: "#94A3B8"
                        font.pixelSize: 11
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
}
