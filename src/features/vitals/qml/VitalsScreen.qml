pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The vital signs tracker ("/vitals-tracker"): the store's devices on offer,
// the five kinds of measurement as chips, and the readings of the chosen
// kind with their trend; the bar's button and the floating one add a
// reading of that kind. The screen opens on blood pressure each time.
ScreenPage {
    id: page
    objectName: "vitalsScreen"
    title: qsTr("المؤشرات الحيوية")
    branded: true
    bar.brandedTitleName: "vitalsTitle"
    bar.titleName: "vitalsTitle"
    ground: Theme.lightBackground
    property string selectedType: "blood_pressure"

    function openAdd() {
        App.router.openSheet(Qt.resolvedUrl("AddReadingSheet.qml"), { vitalType: page.selectedType })
    }

    barActions: [
        ToolButton {
            id: addAction
            objectName: "addReadingAction"
            implicitWidth: 44
            implicitHeight: 44
            focusPolicy: Qt.StrongFocus
            contentItem: Icon { name: "add"; size: 24; color: Theme.onPrimary }
            ToolTip.visible: addAction.hovered
            ToolTip.text: qsTr("إضافة قراءة")
            Accessible.name: qsTr("إضافة قراءة")
            Accessible.onPressAction: addAction.clicked()
            onClicked: page.openAdd()
            FocusRing {
                shown: addAction.visualFocus
                cornerRadius: width / 2
                offset: -2
            }
        }
    ]

    readonly property VitalReadingsModel readings: VitalReadingsModel {
        vitalType: page.selectedType
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        VitalsPromotion {
            // As wide as the cards under it.
            Layout.fillWidth: true
            Layout.maximumWidth: 860
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 16
            Layout.bottomMargin: 8
        }

        // The kinds of measurement; the chosen one is filled.
        ListView {
            id: chips
            objectName: "vitalTypeChips"
            Layout.fillWidth: true
            Layout.maximumWidth: 860 + 32
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: Theme.scaled(44) + 16
            orientation: ListView.Horizontal
            spacing: 8
            leftMargin: 16
            rightMargin: 16
            topMargin: 8
            bottomMargin: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: VitalRules.types
            delegate: VitalTypeChip {
                required property var modelData
                code: modelData.code
                label: modelData.chipLabel
                iconName: modelData.icon
                selected: page.selectedType === modelData.code
                onClicked: page.selectedType = modelData.code
            }
        }

        LoadView {
            id: loadView
            Layout.fillWidth: true
            Layout.fillHeight: true
            load: page.readings.load
            errorTitle: qsTr("حدث خطأ: ")
            // The Arabic text of the failure (the server's own message when it
            // sent one), never the network layer's English description.
            showFailureText: false
            spinnerName: "vitalsLoading"
            errorName: "vitalsError"
            errorTextName: "vitalsErrorText"

            // No reading of this kind yet.
            ColumnLayout {
                objectName: "vitalsEmpty"
                visible: page.readings.count === 0
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                spacing: 14
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "monitor_heart"
                    size: 72
                    color: Theme.mutedBorder
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("لا توجد قراءات مسجلة في هذا القسم")
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontBody
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                PrimaryButton {
                    objectName: "firstReadingButton"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("تسجيل أول قراءة")
                    iconName: "add"
                    onClicked: page.openAdd()
                }
            }

            // The trend above the list of the chosen kind.
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                AppCard {
                    id: trendCard
                    visible: trend.enough
                    Layout.fillWidth: true
                    Layout.maximumWidth: 860
                    Layout.alignment: Qt.AlignHCenter
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.topMargin: 8
                    padding: 12
                    implicitHeight: Theme.scaled(170) + 2 * trendCard.padding
                    VitalTrendChart {
                        id: trend
                        objectName: "vitalTrendChart"
                        anchors.fill: parent
                        model: page.readings
                        lineColor: Theme.fixedBlue
                        secondLineColor: Theme.secondary
                        criticalColor: Theme.alert
                        gridColor: Theme.border
                        labelColor: Theme.secondaryText
                        ringColor: Theme.surface
                        labelFont.family: Theme.fontFamily
                        labelFont.pixelSize: Theme.fontTiny
                        rightToLeft: App.rightToLeft
                        Accessible.role: Accessible.Chart
                        Accessible.name: trend.summary
                    }
                }
                ListView {
                    id: list
                    objectName: "vitalReadingsList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    visible: list.count > 0
                    model: page.readings
                    clip: true
                    spacing: 10
                    topMargin: 8
                    // Room for the floating button under the last card.
                    bottomMargin: 96
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: PageScrollBar {}
                    delegate: Item {
                        id: row
                        required property vitalReading record
                        width: list.width
                        height: card.implicitHeight
                        ReadingCard {
                            id: card
                            width: Math.min(row.width - 32, 860)
                            anchors.horizontalCenter: parent.horizontalCenter
                            record: row.record
                        }
                    }
                }
            }
        }
    }

    // The floating button that adds a reading of the chosen kind.
    Button {
        id: fab
        objectName: "addReadingButton"
        // At the end of the line: the left edge in Arabic (anchors mirror).
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 20
        text: qsTr("إضافة قراءة")
        focusPolicy: Qt.StrongFocus
        Accessible.name: fab.text
        Accessible.onPressAction: fab.clicked()
        onClicked: page.openAdd()
        leftPadding: 18
        rightPadding: 22
        topPadding: 12
        bottomPadding: 12
        contentItem: RowLayout {
            spacing: 8
            Icon { name: "add"; size: 22; color: Theme.onPrimary }
            Label {
                text: fab.text
                color: Theme.onPrimary
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
        background: Rectangle {
            radius: height / 2
            color: Theme.fixedBlue
            opacity: fab.down ? 0.85 : 1
            FocusRing {
                shown: fab.visualFocus
                cornerRadius: parent.radius
            }
        }
    }
}
