import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// The booked appointment (the page's payload): its number and details, and
// the ways on.
ScreenPage {
    id: page
    objectName: "bookingConfirmationScreen"
    showBar: false
    readonly property AppRouter router: App.router
    readonly property bool hasAppointment: page.payload !== undefined && page.payload !== null

    readonly property int appointmentId: page.hasAppointment ? page.payload.id : 0
    readonly property string doctorName: page.hasAppointment ? page.payload.doctorName : ""
    readonly property string date: page.hasAppointment ? page.payload.date : ""
    readonly property string time: page.hasAppointment ? page.payload.time : ""
    readonly property int queueNumber: page.hasAppointment ? page.payload.queueNumber : 0
    readonly property string complaint: page.hasAppointment && page.payload.hasChiefComplaint ? page.payload.chiefComplaint : ""

    // A label and its value on one line of the card.
    component DetailRow: RowLayout {
        id: row
        property string label
        property string value
        spacing: 12
        Label {
            Layout.alignment: Qt.AlignTop
            text: row.label
            color: Theme.secondaryText
            font.pixelSize: Theme.fontBody
        }
        Label {
            objectName: "detailValue"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            horizontalAlignment: Text.AlignRight // the far end, mirrored in a right-to-left layout
            text: row.value
            color: Theme.darkText
            font.pixelSize: Theme.fontBody
            font.bold: true
            wrapMode: Text.WordWrap
        }
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.border
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: Math.max(height, column.implicitHeight + 48)
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 48, 460)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(24, (flick.height - implicitHeight) / 2)
            spacing: 14

            Rectangle {
                objectName: "confirmationCheck"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 104
                implicitHeight: 104
                radius: 52
                color: Theme.accent
                Icon {
                    anchors.centerIn: parent
                    name: "check"
                    size: 64
                    color: Theme.onPrimary
                }
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 6
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("تم تأكيد موعدك بنجاح!")
                color: Theme.darkText
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "confirmationSubtitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("تم تسجيل حجزك في المنظومة الطبية الموحدة لشبكة ") + App.branding.name
                color: Theme.secondaryText
                font.pixelSize: Theme.fontBody
                wrapMode: Text.WordWrap
            }

            AppCard {
                Layout.fillWidth: true
                Layout.topMargin: 6
                padding: 18
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        BrandLogo {
                            Layout.alignment: Qt.AlignVCenter
                            variant: "logo"
                            size: 96
                        }
                        Item { Layout.fillWidth: true }
                        Rectangle {
                            Layout.alignment: Qt.AlignVCenter
                            implicitWidth: numberLabel.implicitWidth + 24
                            implicitHeight: numberLabel.implicitHeight + 10
                            radius: height / 2
                            color: Theme.tint(Theme.primary, 0.1)
                            Label {
                                id: numberLabel
                                objectName: "bookingNumber"
                                anchors.centerIn: parent
                                // The number keeps its sign in front in right-to-left text.
                                text: qsTr("رقم الحجز: #").replace("#", "\u2066#") + page.appointmentId + "\u2069"
                                color: Theme.primary
                                font.pixelSize: Theme.fontBody
                                font.bold: true
                            }
                        }
                    }
                    Divider {}
                    DetailRow {
                        Layout.fillWidth: true
                        label: qsTr("الطبيب المعالج:")
                        value: qsTr("د. ") + page.doctorName
                    }
                    DetailRow {
                        Layout.fillWidth: true
                        label: qsTr("التاريخ المحدد:")
                        value: page.date
                    }
                    DetailRow {
                        Layout.fillWidth: true
                        label: qsTr("الوقت المحجوز:")
                        value: page.time
                    }
                    DetailRow {
                        objectName: "queueRow"
                        Layout.fillWidth: true
                        visible: page.queueNumber >= 1
                        label: qsTr("رقم الدور في العيادة:")
                        value: "#" + page.queueNumber
                    }
                    DetailRow {
                        objectName: "complaintRow"
                        Layout.fillWidth: true
                        visible: page.complaint.length > 0
                        label: qsTr("سبب الزيارة:")
                        value: page.complaint
                    }
                    Divider {}
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Icon { Layout.alignment: Qt.AlignTop; name: "info"; size: 18; color: Theme.primary }
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("يرجى التواجد في العيادة قبل الموعد بـ 15 دقيقة لإجراءات الدخول.")
                            color: Theme.secondaryText
                            font.pixelSize: Theme.fontCaption
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }

            GradientButton {
                objectName: "myAppointmentsButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTr("عرض مواعيدي الطبية")
                onClicked: page.router.go("/my-appointments")
            }
            Button {
                id: homeButton
                objectName: "homeButton"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                text: qsTr("العودة إلى الصفحة الرئيسية")
                Accessible.name: homeButton.text
                Accessible.onPressAction: homeButton.clicked()
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
                Material.foreground: Theme.primary
                onClicked: page.router.go("/home")
            }
        }
    }
}
