pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The request assistant: a badge that listens, the examples, suggested
// requests and a field for the patient's own words. Every way of sending
// goes to RequestAssistant.runRequest, which closes the sheet and opens
// the request's place.
SheetContent {
    id: sheet
    objectName: "assistantSheet"
    readonly property RequestAssistant assistant: RequestAssistant
    // True while the sheet has just opened; it turns false once, a moment
    // later, and the badge and its line change with it. The timer ends with
    // the sheet, so a sheet closed before does not change.
    property bool isListening: true
    // The sheet host moves the focus here when the sheet opens.
    initialFocus: requestInput
    cornerRadius: 28

    implicitHeight: column.implicitHeight + 24

    Timer {
        objectName: "listeningTimer"
        interval: 1800
        running: true
        onTriggered: sheet.isListening = false
    }

    function send() {
        sheet.assistant.runRequest(requestInput.text)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            Rectangle {
                objectName: "assistantBadge"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4
                implicitWidth: 76
                implicitHeight: 76
                radius: 38
                color: sheet.isListening ? Theme.tint(Theme.fixedBlue, 0.12) : Theme.tint(Theme.success, 0.12)
                Icon {
                    anchors.centerIn: parent
                    name: "mic"
                    size: 40
                    color: sheet.isListening ? Theme.fixedBlue : Theme.orderGreen
                }
            }

            Label {
                objectName: "assistantListeningLine"
                Layout.fillWidth: true
                text: sheet.isListening ? qsTr("أنا أستمع إليك الآن...") : qsTr("تحدث بالعامية أو الفصحى")
                color: Theme.darkText
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Label {
                objectName: "assistantExamples"
                Layout.fillWidth: true
                text: qsTr('مثال: "أشتي دكتور عظام", "موعد علاجي اليوم", "نتائج فحص السكر"')
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Flow {
                id: chips
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: [qsTr("أشتي دكتور عظام"), qsTr("موعد دوائي اليوم"), qsTr("نتائج الفحوصات"),
                        qsTr("جواز قيلورا"), qsTr("طوارئ وإسعاف")]
                    SuggestionChip {
                        required property string modelData
                        required property int index
                        objectName: "assistantChip:" + index
                        text: modelData
                        onClicked: sheet.assistant.runRequest(modelData)
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: 52
                radius: 14
                color: Theme.surface
                border.color: requestInput.activeFocus ? Theme.primary : Theme.border
                border.width: requestInput.activeFocus ? 2 : 1

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 14
                    spacing: 8
                    TextField {
                        id: requestInput
                        objectName: "assistantRequestField"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        placeholderText: qsTr("أو اكتب استفسارك هنا...")
                        placeholderTextColor: Theme.placeholderText
                        color: Theme.darkText
                        font.pixelSize: Theme.fontBody
                        background: null
                        topPadding: 12
                        bottomPadding: 12
                        leftPadding: 0
                        rightPadding: 0
                        horizontalAlignment: TextInput.AlignRight
                        LayoutMirroring.enabled: false
                        Accessible.name: qsTr("استفسارك للمساعد")
                        Accessible.description: requestInput.placeholderText
                        onAccepted: sheet.send()
                    }
                    RoundButton {
                        id: sendButton
                        objectName: "assistantSendButton"
                        implicitWidth: 40
                        implicitHeight: 40
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: qsTr("إرسال الاستفسار")
                        Accessible.onPressAction: sendButton.clicked()
                        onClicked: sheet.send()
                        contentItem: Icon {
                            name: "send"
                            size: 20
                            color: Theme.onPrimary
                            // Points the way the text runs: left in Arabic (the
                            // paper plane is symmetric, so a half turn mirrors it).
                            rotation: sendButton.mirrored ? 180 : 0
                        }
                        background: Rectangle {
                            radius: 20
                            color: sendButton.down ? Qt.darker(Theme.fixedBlue, 1.15) : Theme.fixedBlue
                            FocusRing {
                                shown: sendButton.visualFocus
                                cornerRadius: 20
                            }
                        }
                    }
                }
            }
        }
    }
}
