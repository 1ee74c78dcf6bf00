import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// A question before an action: a text button that only closes the dialog
// and a red button that confirms (the dialog closes first). Both buttons are
// named by their texts for screen readers.
Dialog {
    id: dialog
    property string text
    property string dismissText: qsTr("إلغاء")
    property string confirmText
    property string dismissName: "dismissButton"
    property string confirmName: "confirmButton"
    property string textName: "dialogText"
    signal confirmed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 420)
    modal: true
    font.family: Theme.fontFamily
    background: Rectangle { radius: 16; color: Theme.surface }
    Material.background: Theme.surface // the title's ground

    // The focus starts on the harmless button and returns to the opener.
    PopupFocus {
        popup: dialog
        initial: dismiss
    }

    Label {
        objectName: dialog.textName
        width: parent.width
        text: dialog.text
        color: Theme.darkText
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WordWrap
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        Button {
            id: dismiss
            objectName: dialog.dismissName
            Layout.bottomMargin: 16
            implicitHeight: 42
            text: dialog.dismissText
            font.pixelSize: Theme.fontBody
            font.bold: true
            onClicked: dialog.close()
            Accessible.name: dismiss.text
            Accessible.onPressAction: dismiss.clicked()
            background: Rectangle {
                radius: 10
                color: dismiss.down ? Theme.lightBackground : Theme.none
                FocusRing {
                    shown: dismiss.visualFocus
                    cornerRadius: 10
                }
            }
            contentItem: Label {
                text: dismiss.text
                font: dismiss.font
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Button {
            id: confirm
            objectName: dialog.confirmName
            Layout.bottomMargin: 16
            Layout.rightMargin: 16
            implicitHeight: 42
            leftPadding: 18
            rightPadding: 18
            text: dialog.confirmText
            font.pixelSize: Theme.fontBody
            font.bold: true
            Accessible.name: confirm.text
            Accessible.onPressAction: confirm.clicked()
            onClicked: {
                dialog.close()
                dialog.confirmed()
            }
            background: Rectangle {
                radius: 10
                color: Theme.alert
                opacity: confirm.down ? 0.85 : 1
                FocusRing {
                    shown: confirm.visualFocus
                    cornerRadius: 10
                }
            }
            contentItem: Label {
                text: confirm.text
                font: confirm.font
                color: Theme.onPrimary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
