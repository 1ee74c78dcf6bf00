import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The greeting: the patient's name (or the guest's address) after the
// greeting of the time of day, and the clinic's second slogan, on the
// clinic's gradient with decorative circles.
Item {
    id: card
    // Right to left, the gradient starts from the primary colour at the right.
    readonly property bool rightToLeft: card.LayoutMirroring.enabled

    objectName: "greetingCard"
    implicitHeight: greetingRow.implicitHeight + 48

    Greeting {
        id: greeting
    }

    // A soft coloured shadow, a little below the card.
    Item {
        id: shadowBox
        x: ground.x
        y: ground.y + 6
        width: ground.width
        height: ground.height - 6
    }
    SoftGlow {
        target: shadowBox
        radius: ground.radius
        blur: 12
        color: Theme.tint(Theme.primary, 0.22)
    }
    Rectangle {
        id: ground
        anchors.fill: parent
        radius: 24
        clip: true
        gradient: Gradient {
            orientation: Gradient.Horizontal
            // From the primary colour at the reading start to the accent.
            GradientStop { position: 0; color: card.rightToLeft ? Theme.accent : Theme.primary }
            GradientStop { position: 0.5; color: Qt.tint(Theme.primary, Theme.tint(Theme.accent, 0.4)) }
            GradientStop { position: 1; color: card.rightToLeft ? Theme.primary : Theme.accent }
        }
        Rectangle {
            x: ground.width - width * 0.6
            y: -height * 0.45
            width: 150
            height: 150
            radius: 75
            color: Theme.tint(Theme.onPrimary, 0.1)
        }
        Rectangle {
            x: -width * 0.3
            y: ground.height - height * 0.55
            width: 110
            height: 110
            radius: 55
            color: Theme.tint(Theme.onPrimary, 0.08)
        }
    }

    RowLayout {
        id: greetingRow
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16
        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 60
            implicitHeight: 60
            radius: 30
            color: Theme.tint(Theme.onPrimary, 0.18)
            border.color: Theme.onPrimary
            border.width: 2
            Icon {
                anchors.centerIn: parent
                name: "health_and_safety"
                size: 32
                color: Theme.onPrimary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            Label {
                objectName: "greetingText"
                Layout.fillWidth: true
                text: greeting.text
                color: Theme.onPrimary
                font.pixelSize: Theme.fontTitleLarge
                font.weight: Font.Black
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: App.branding.subSlogan.length > 0
                text: App.branding.subSlogan
                color: Theme.tint(Theme.onPrimary, 0.88)
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
            }
            // The patient's pass, a tap away.
            Button {
                id: passButton
                objectName: "greetingPassButton"
                Layout.alignment: Qt.AlignLeft
                Layout.topMargin: 4
                text: qsTr("جوازي")
                focusPolicy: Qt.StrongFocus
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
                font.bold: true
                leftPadding: 12
                rightPadding: 12
                topPadding: 4
                bottomPadding: 4
                Accessible.name: qsTr("جوازي الصحي (رمز QR)")
                Accessible.onPressAction: passButton.clicked()
                onClicked: HealthPassSource.showHealthPassSheet()
                contentItem: RowLayout {
                    spacing: 6
                    Icon { name: "qr_code_2"; size: 18; color: Theme.onPrimary }
                    Label {
                        text: passButton.text
                        font: passButton.font
                        color: Theme.onPrimary
                    }
                }
                background: Rectangle {
                    radius: height / 2
                    color: Theme.tint(Theme.onPrimary, passButton.down ? 0.3 : 0.2)
                    border.color: Theme.tint(Theme.onPrimary, 0.5)
                    FocusRing {
                        shown: passButton.visualFocus
                        cornerRadius: height / 2
                    }
                }
            }
        }
    }
}
