import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// A round icon button that opens a report file, named for screen readers.
ToolButton {
    id: button
    property string iconName: "picture_as_pdf"
    property string name
    Layout.alignment: Qt.AlignVCenter
    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus
    Accessible.name: button.name
    Accessible.onPressAction: button.clicked()
    ToolTip.text: qsTr("عرض التقرير PDF")
    ToolTip.visible: button.hovered
    ToolTip.delay: 400
    contentItem: Icon { name: button.iconName; size: 24; color: Theme.fixedBlue }
    FocusRing {
        shown: button.visualFocus
        cornerRadius: width / 2
        offset: -2
    }
}
