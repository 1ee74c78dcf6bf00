import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// The patient's appointments in three lists: upcoming, completed and
// cancelled. A kept tab page: it watches the appointments for as long as it
// exists.
Page {
    id: page
    objectName: "myAppointmentsScreen"
    property var route
    property var payload
    readonly property bool stacked: StackView.index > 0
    readonly property var router: appState.router
    readonly property var source: appState.myAppointments
    readonly property bool signedIn: appState.auth.isAuthenticated

    // The lists, read again whenever the load changes.
    readonly property var upcoming: source.upcoming
    readonly property var completed: source.completed
    readonly property var cancelled: source.cancelled

    background: Rectangle { color: Theme.background }

    Component.onCompleted: source.watch()
    Component.onDestruction: source.unwatch()

    function askToCancel(appointment) {
        cancelDialog.appointment = appointment
        cancelDialog.open()
    }

    Connections {
        target: appState.booking
        function onCancelFinished(id, ok) {
            if (ok && page.visible)
                page.ApplicationWindow.window.showSnack(qsTr("تم إلغاء الموعد بنجاح"), Theme.success, 4000)
        }
    }

    header: Column {
        AppBar {
            objectName: "signedOutBar"
            width: parent.width
            visible: !page.signedIn
            title: qsTr("مواعيدي - ") + appState.branding.name
            showBack: page.stacked
            onBackClicked: page.router.back()
        }
        Rectangle {
            width: parent.width
            visible: page.signedIn
            height: titleBar.height + tabBar.height
            color: Theme.primary

            ToolBar {
                id: titleBar
                width: parent.width
                height: 56
                background: null
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 12
                    spacing: 4
                    ToolButton {
                        visible: page.stacked
                        contentItem: Icon { name: "arrow_forward"; color: "white" }
                        onClicked: page.router.back()
                        Accessible.name: qsTr("رجوع")
                    }
                    BrandedTitle {
                        Layout.fillWidth: true
                        Layout.leftMargin: page.stacked ? 0 : 8
                        title: qsTr("مواعيدي الطبية")
                    }
                }
            }
            TabBar {
                id: tabBar
                objectName: "appointmentTabs"
                anchors.top: titleBar.bottom
                width: parent.width
                Material.accent: "white"
                background: null
                Repeater {
                    model: [qsTr("القادمة"), qsTr("المكتملة"), qsTr("الملغاة")]
                    TabButton {
                        id: tab
                        required property string modelData
                        text: modelData
                        font.pixelSize: 14
                        font.bold: true
                        contentItem: Label {
                            text: tab.text
                            font: tab.font
                            color: tab.checked ? "white" : Qt.rgba(1, 1, 1, 0.7)
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }

    // The two actions of a confirmation: a text button that only closes the
    // dialog and a red button that confirms.
    component DialogActions: Item {
        id: actions
        property string dismissText
        property string dismissName
        property string confirmText
        property string confirmName
        signal dismissed()
        signal confirmed()
        implicitHeight: actionRow.implicitHeight + 16

        RowLayout {
            id: actionRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            Item { Layout.fillWidth: true }
            Button {
                id: dismiss
                objectName: actions.dismissName
                implicitHeight: 42
                text: actions.dismissText
                font.pixelSize: 14
                font.bold: true
                onClicked: actions.dismissed()
                background: Rectangle {
                    radius: 10
                    color: dismiss.down ? Theme.lightBackground : "transparent"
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
                objectName: actions.confirmName
                implicitHeight: 42
                leftPadding: 18
                rightPadding: 18
                text: actions.confirmText
                font.pixelSize: 14
                font.bold: true
                onClicked: actions.confirmed()
                background: Rectangle {
                    radius: 10
                    color: Theme.alert
                    opacity: confirm.down ? 0.85 : 1
                }
                contentItem: Label {
                    text: confirm.text
                    font: confirm.font
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // The cards of one tab, or the empty view.
    component AppointmentList: Item {
        id: tabPage
        property string key
        property var appointments: []
        signal cancelRequested(var appointment)
        objectName: "list:" + key

        ListView {
            id: list
            objectName: "appointmentList"
            anchors.fill: parent
            visible: count > 0
            clip: true
            spacing: 12
            topMargin: 16
            bottomMargin: 16
            model: tabPage.appointments
            ScrollBar.vertical: ScrollBar {}
            delegate: AppointmentCard {
                required property var modelData
                objectName: "appointmentCard"
                x: (list.width - width) / 2
                width: Math.min(list.width - 32, 720)
                appointment: modelData
                actionable: tabPage.key === "upcoming"
                onCancelRequested: tabPage.cancelRequested(modelData)
            }
        }

        ColumnLayout {
            objectName: "emptyList"
            visible: list.count === 0
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 14
            BrandLogo {
                Layout.alignment: Qt.AlignHCenter
                variant: "icon"
                size: 64
                opacity: 0.5
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("لا توجد مواعيد في هذا القسم حالياً.")
                color: Theme.secondaryText
                font.pixelSize: 14
                wrapMode: Text.WordWrap
            }
        }
    }

    // Signed out: an invitation to sign in.
    ColumnLayout {
        objectName: "signInPrompt"
        visible: !page.signedIn
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16

        BrandLogo {
            Layout.alignment: Qt.AlignHCenter
            variant: "icon"
            size: 80
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("سجل الدخول لعرض وإدارة مواعيدك الطبية")
            color: Theme.secondaryText
            font.pixelSize: 15
            wrapMode: Text.WordWrap
        }
        PrimaryButton {
            objectName: "signInButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 220
            text: qsTr("تسجيل الدخول")
            onClicked: page.router.push("/login")
        }
    }

    // Signed in: the load's state, then one list per tab.
    Item {
        anchors.fill: parent
        visible: page.signedIn

        BusyIndicator {
            objectName: "appointmentsSpinner"
            anchors.centerIn: parent
            visible: page.source.loading && !page.source.refreshing
            running: visible
        }

        Label {
            objectName: "appointmentsError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 480)
            visible: !page.source.loading && page.source.failed
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("حدث خطأ في تحميل المواعيد: ") + page.source.errorText
            color: Theme.alert
            wrapMode: Text.WordWrap
        }

        StackLayout {
            objectName: "appointmentLists"
            anchors.fill: parent
            visible: page.source.ready || page.source.refreshing
            currentIndex: tabBar.currentIndex

            AppointmentList {
                key: "upcoming"
                appointments: page.upcoming
                onCancelRequested: appointment => page.askToCancel(appointment)
            }
            AppointmentList {
                key: "completed"
                appointments: page.completed
                onCancelRequested: appointment => page.askToCancel(appointment)
            }
            AppointmentList {
                key: "cancelled"
                appointments: page.cancelled
                onCancelRequested: appointment => page.askToCancel(appointment)
            }
        }
    }

    Dialog {
        id: cancelDialog
        objectName: "cancelDialog"
        property var appointment
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        modal: true
        title: qsTr("إلغاء الموعد الطبي")
        font.family: Theme.fontFamily
        background: Rectangle { radius: 16; color: "white" }
        Material.background: "white" // the title's ground

        Label {
            objectName: "cancelDialogText"
            width: parent.width
            text: cancelDialog.appointment
                  ? qsTr("هل أنت متأكد من رغبتك في إلغاء موعدك مع د. %1 بتاريخ %2؟")
                        // The date is isolated left to right, so that its parts keep their order
                        // after Arabic text.
                        .arg(cancelDialog.appointment.doctorName).arg("\u2066" + cancelDialog.appointment.date + "\u2069")
                  : ""
            color: Theme.darkText
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }

        footer: DialogActions {
            dismissText: qsTr("تراجع")
            dismissName: "keepAppointmentButton"
            confirmText: qsTr("نعم، إلغاء الموعد")
            confirmName: "confirmCancelButton"
            onDismissed: cancelDialog.close()
            onConfirmed: {
                const id = cancelDialog.appointment.id
                cancelDialog.close()
                appState.booking.submitCancel(id)
            }
        }
    }
}
