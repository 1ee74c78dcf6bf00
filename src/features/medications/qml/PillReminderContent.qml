pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One scrolling column: the header card, the prescriptions of the medical
// file with their dose buttons, and the adherence log. Each list says when
// it is loading, when it failed (with a retry) and when it is empty.
Flickable {
    id: body
    objectName: "pillReminderBody"
    readonly property PrescriptionsModel prescriptions: PrescriptionsModel {}
    readonly property AdherenceLogModel log: AdherenceLogModel {}
    readonly property Load fileLoad: MedicalFileSource.load
    readonly property Load logLoad: AdherenceLogSource.load

    contentHeight: column.implicitHeight + 40
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: PageScrollBar {}

    Connections {
        target: DoseLogger
        function onTakenRecorded(medicationName: string) {
            App.snack(qsTr("تم تسجيل تناول %1 بنجاح").arg(medicationName), Theme.success, 4000)
        }
    }

    // A list's heading.
    component Heading: Label {
        Layout.fillWidth: true
        Layout.topMargin: 6
        color: Theme.darkText
        font.pixelSize: Theme.fontSubtitle
        font.bold: true
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    // A list's state while it has nothing to show: a spinner, or the
    // failure and a retry.
    component ListState: ColumnLayout {
        id: state
        property Load load
        property string errorFormat
        property string spinnerName
        property string errorName
        Layout.fillWidth: true
        spacing: 10
        visible: state.load.failed || (state.load.loading && !state.load.refreshing)
        BusyIndicator {
            objectName: state.spinnerName
            Layout.alignment: Qt.AlignHCenter
            visible: state.load.loading && !state.load.refreshing
            running: visible
            Accessible.name: qsTr("جارٍ التحميل")
        }
        ErrorBox {
            objectName: state.errorName
            Layout.fillWidth: true
            visible: state.load.failed
            text: state.errorFormat.arg(state.load.errorText)
        }
        PrimaryButton {
            objectName: state.errorName + "Retry"
            Layout.alignment: Qt.AlignHCenter
            visible: state.load.failed
            text: qsTr("إعادة المحاولة")
            iconName: "refresh"
            onClicked: state.load.refresh()
        }
    }

    // A card that says a list is empty.
    component EmptyCard: AppCard {
        id: empty
        property string text
        property string textName
        Layout.fillWidth: true
        Label {
            objectName: empty.textName
            width: parent.width
            text: empty.text
            color: Theme.secondaryText
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }

    ColumnLayout {
        id: column
        y: 20
        width: Math.min(body.width - 32, 760)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        // The header: why the doses are worth recording.
        Rectangle {
            objectName: "adherenceHeader"
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 36
            radius: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.primary }
                GradientStop { position: 1; color: Theme.accent }
            }
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("التزامك الدوائي اليومي")
            RowLayout {
                id: header
                anchors.fill: parent
                anchors.margins: 18
                spacing: 14
                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "alarm"
                    size: 40
                    color: Theme.onPrimary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("التزامك الدوائي اليومي")
                        color: Theme.onPrimary
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("تسجيل مواعيد الجرعات بانتظام يضمن فعالية خطتك العلاجية وسرعة الشفاء.")
                        color: Theme.tint(Theme.onPrimary, 0.9)
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        Heading { text: qsTr("الأدوية والوصفات الطبية النشطة اليوم") }
        ListState {
            load: body.fileLoad
            errorFormat: qsTr("تعذر تحميل الوصفات: %1")
            spinnerName: "prescriptionsLoading"
            errorName: "prescriptionsError"
        }
        EmptyCard {
            objectName: "noPrescriptions"
            visible: (body.fileLoad.ready || body.fileLoad.refreshing) && body.prescriptions.count === 0
            textName: "noPrescriptionsText"
            text: qsTr("لا توجد أدوية أو وصفات نشطة مسجلة في ملفك الطبي.")
        }
        ColumnLayout {
            objectName: "reminderCards"
            Layout.fillWidth: true
            visible: body.fileLoad.ready || body.fileLoad.refreshing
            spacing: 10
            Repeater {
                model: body.prescriptions
                delegate: ReminderCard {
                    required property prescriptionItem record
                    Layout.fillWidth: true
                    prescription: record
                }
            }
        }

        Heading { text: qsTr("سجل الالتزام خلال الأيام السابقة") }
        ListState {
            load: body.logLoad
            errorFormat: qsTr("تعذر تحميل السجل: %1")
            spinnerName: "adherenceLogLoading"
            errorName: "adherenceLogError"
        }
        EmptyCard {
            objectName: "noAdherenceLog"
            visible: (body.logLoad.ready || body.logLoad.refreshing) && body.log.count === 0
            textName: "noAdherenceLogText"
            text: qsTr("لا يوجد سجل جرعات سابقة بعد.")
        }
        ColumnLayout {
            objectName: "adherenceEntries"
            Layout.fillWidth: true
            visible: body.logLoad.ready || body.logLoad.refreshing
            spacing: 8
            Repeater {
                model: body.log
                delegate: AdherenceEntryCard {
                    required property adherenceEntry record
                    Layout.fillWidth: true
                    entry: record
                }
            }
        }
    }
}
