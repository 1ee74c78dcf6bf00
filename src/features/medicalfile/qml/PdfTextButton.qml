import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The text button under a lab card that opens its PDF report.
ToolButton {
    id: button
    text: qsTr("عرض التقرير PDF")
    focusPolicy: Qt.StrongFocus
    Accessible.name: button.text
    Accessible.onPressAction: button.clicked()
    contentItem: RowLayout {
        spacing: 6
        Icon {
            name: "picture_as_pdf"
            size: 20
            color: Theme.alert
        }
        Label {
            text: button.text
            color: Theme.primary
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
    }
    FocusRing {
        shown: button.visualFocus
        cornerRadius: 8
    }
}
