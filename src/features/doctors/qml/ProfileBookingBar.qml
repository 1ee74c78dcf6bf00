import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The foot of a doctor's profile: the fee and the button that books with
// the doctor.
Rectangle {
    id: bar
    required property var doctor
    required property string name

    implicitHeight: footerRow.implicitHeight + 24
    color: Theme.surface
    Rectangle { width: bar.width; height: 1; color: Theme.border }
    RowLayout {
        id: footerRow
        width: Math.min(bar.width - 32, 860)
        anchors.centerIn: parent
        spacing: 16
        ColumnLayout {
            spacing: 0
            Label {
                text: qsTr("رسوم الكشف:")
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
            }
            Label {
                objectName: "footerFee"
                text: Format.whole(bar.doctor.consultationFee) + " YER"
                color: Theme.primary
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
        }
        GradientButton {
            objectName: "bookButton"
            Layout.fillWidth: true
            text: qsTr("حجز موعد فوري بالعيادة")
            onClicked: App.router.push("/book?doctorId=" + bar.doctor.id + "&doctorName=" + encodeURIComponent(bar.name))
        }
    }
}
