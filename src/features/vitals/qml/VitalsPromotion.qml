import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The store's home measuring devices: a card in the clinic's colours whose
// button opens the marketplace searched for devices.
Rectangle {
    id: promo
    objectName: "vitalsPromotion"
    implicitHeight: row.implicitHeight + 28
    radius: 16
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.primary }
        GradientStop { position: 1; color: Theme.accent }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12
        Icon {
            Layout.alignment: Qt.AlignVCenter
            name: "monitor_heart"
            size: 40
            color: Theme.onPrimary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: qsTr("هل تحتاج جهاز فحص معتمد؟")
                color: Theme.onPrimary
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("أجهزة قياس الضغط والسكر المنزلية متوفرة بالمتجر الطبي")
                color: Theme.onPrimary
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Button {
            id: shopButton
            objectName: "shopDevicesButton"
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("تسوق الآن")
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("تسوق الآن: أجهزة القياس في المتجر الطبي")
            Accessible.onPressAction: shopButton.clicked()
            onClicked: ListingFilter.openSearched("جهاز") // the catalogue's own word, never translated
            leftPadding: 14
            rightPadding: 14
            contentItem: Label {
                text: shopButton.text
                color: Theme.primary
                font.pixelSize: Theme.fontSmall
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                implicitHeight: 38
                radius: 10
                color: Theme.surface
                opacity: shopButton.down ? 0.85 : 1
                FocusRing {
                    shown: shopButton.visualFocus
                    cornerRadius: 10
                }
            }
        }
    }
}
