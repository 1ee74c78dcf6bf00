pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The side drawer of the shell: the clinic's header, the patient (or the
// way to sign in), every service in four groups, and the version. It opens
// from the leading edge with a swipe, with Ctrl+M, or from a menu button
// (AppRouter.openDrawer). Every entry closes the drawer before it acts.
Drawer {
    id: drawer
    objectName: "appDrawer"
    readonly property AppRouter router: App.router
    readonly property AuthService auth: App.auth
    readonly property BrandingSource branding: App.branding
    readonly property bool signedIn: drawer.auth.isAuthenticated && drawer.auth.state.hasUser

    // The leading edge: the right one in a right-to-left window.
    edge: App.rightToLeft ? Qt.RightEdge : Qt.LeftEdge
    width: Math.min(320, Math.round((parent ? parent.width : 400) * 0.85))
    height: parent ? parent.height : 0
    modal: true
    padding: 0
    background: Rectangle { color: Theme.surface }

    // The focus moves into the drawer when it opens, and back when it closes.
    PopupFocus { popup: drawer }

    // The groups of entries (`key` names the entry for tests). `action`: "go" to `path`, "pass" for the health
    // pass sheet, "call" for customer service.
    readonly property var groups: [
        { title: qsTr("الخدمات الطبية الأساسية"), entries: [
            { key: "home", label: qsTr("دليل الأطباء والعيادات"), icon: "medical_services", action: "go", path: "/home" },
            { key: "book", label: qsTr("حجز موعد جديد"), icon: "event_available", action: "go", path: "/book" },
            { key: "dossier", label: qsTr("ملفي الطبي الموحد"), icon: "folder_shared", action: "go", path: "/dossier" }
        ] },
        { title: qsTr("متجر الأدوية والمستلزمات (Commerce)"), entries: [
            { key: "marketplace", label: qsTr("متجر الأدوية والأجهزة المعتمدة"), icon: "storefront", action: "go", path: "/marketplace" },
            { key: "orders", label: qsTr("مشترياتي وتتبع الشحنات"), icon: "local_shipping", action: "go", path: "/marketplace/orders" },
            { key: "rfq", label: qsTr("طلب دواء نادر (مناقصات RFQ)"), icon: "assignment", action: "go", path: "/marketplace/rfq" }
        ] },
        { title: qsTr("الأدوات الصحية المتقدمة"), entries: [
            { key: "pass", label: qsTr("جواز قيلورا الذكي (QR Pass)"), icon: "qr_code_2", action: "pass", path: "" },
            { key: "family", label: qsTr("الملف الصحي العائلي"), icon: "family_restroom", action: "go", path: "/family-vault" },
            { key: "pills", label: qsTr("منبه ومتابعة الأدوية"), icon: "alarm", action: "go", path: "/pill-reminder" },
            { key: "vitals", label: qsTr("سجل العلامات الحيوية"), icon: "monitor_heart", action: "go", path: "/vitals-tracker" },
            { key: "vaccinations", label: qsTr("جدول التطعيمات"), icon: "vaccines", action: "go", path: "/vaccinations" }
        ] },
        { title: qsTr("الطوارئ والدعم"), entries: [
            { key: "emergency", label: qsTr("بطاقة الطوارئ الهامة (ICE)"), icon: "emergency", action: "go", path: "/emergency-id" },
            { key: "support", label: qsTr("خط خدمة العملاء المباشر"), icon: "headset_mic", action: "call", path: "" }
        ] }
    ]

    function run(action: string, path: string) {
        drawer.close()
        if (action === "go")
            drawer.router.go(path)
        else if (action === "pass")
            HealthPassSource.showHealthPassSheet()
        else if (action === "call")
            drawer.callCustomerService()
    }

    // A desktop often has no telephone application: the number is shown
    // either way, so that the patient can dial it from a phone. It is
    // isolated left to right, or its groups would read in reverse order
    // inside the Arabic sentence.
    function callCustomerService() {
        const phone = drawer.branding.phone
        const shown = "\u2066" + phone + "\u2069"
        if (Desktop.call(phone))
            App.snack(qsTr("خط خدمة العملاء: %1").arg(shown), Theme.primary, 6000)
        else
            App.snack(qsTr("تعذر فتح تطبيق الاتصال. خط خدمة العملاء: %1").arg(shown), Theme.alert, 6000)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        Accessible.role: Accessible.Pane
        Accessible.name: qsTr("القائمة الجانبية")
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        // A control reached from the keyboard scrolls into view.
        Connections {
            target: flick.Window.window
            enabled: drawer.opened
            function onActiveFocusItemChanged() {
                const item = flick.Window.activeFocusItem
                if (item && !Keyboard.byMouse(item))
                    Keyboard.reveal(item)
            }
        }

        ColumnLayout {
            id: column
            width: flick.width
            spacing: 0

            Rectangle {
                objectName: "drawerHeader"
                Layout.fillWidth: true
                implicitHeight: header.implicitHeight + 40
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.primary }
                    GradientStop { position: 1; color: Theme.tint(Theme.primary, 0.8) }
                }
                ColumnLayout {
                    id: header
                    anchors.fill: parent
                    anchors.margins: 20
                    spacing: 8
                    BrandLogo {
                        variant: "icon"
                        decorative: true // the clinic's name is under it
                        size: 48
                    }
                    Label {
                        objectName: "drawerBrandName"
                        Layout.fillWidth: true
                        text: drawer.branding.name
                        color: Theme.onPrimary
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: drawer.branding.slogan.length > 0
                        text: drawer.branding.slogan
                        color: Theme.tint(Theme.onPrimary, 0.7)
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.WordWrap
                    }

                    Button {
                        id: signInButton
                        objectName: "drawerSignInButton"
                        visible: !drawer.signedIn
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        implicitHeight: Theme.scaled(44)
                        focusPolicy: Qt.StrongFocus
                        text: qsTr("تسجيل الدخول / حساب جديد")
                        Accessible.name: signInButton.text
                        Accessible.onPressAction: signInButton.clicked()
                        onClicked: {
                            drawer.close()
                            drawer.router.push("/login")
                        }
                        contentItem: Label {
                            text: signInButton.text
                            color: Theme.onPrimary
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: 12
                            color: signInButton.down ? Qt.darker(Theme.accent, 1.1) : Theme.accent
                            FocusRing {
                                shown: signInButton.visualFocus
                                cornerRadius: 12
                            }
                        }
                    }

                    AbstractButton {
                        id: identityCard
                        objectName: "drawerIdentityCard"
                        visible: drawer.signedIn
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        padding: 10
                        focusPolicy: Qt.StrongFocus
                        Accessible.name: qsTr("حسابي: %1، %2").arg(drawer.auth.user.fullName).arg(drawer.auth.user.phone)
                        Accessible.onPressAction: identityCard.clicked()
                        onClicked: {
                            drawer.close()
                            drawer.router.go("/profile")
                        }
                        background: Rectangle {
                            radius: 14
                            color: Theme.tint(Theme.onPrimary, identityCard.down ? 0.28 : 0.18)
                            border.color: Theme.tint(Theme.onPrimary, 0.3)
                            border.width: 1
                            FocusRing {
                                shown: identityCard.visualFocus
                                cornerRadius: 14
                            }
                        }
                        contentItem: RowLayout {
                            spacing: 10
                            Avatar {
                                decorative: true // the name is beside it
                                size: 42
                                source: drawer.auth.pictureUrl
                                name: drawer.auth.user.fullName
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label {
                                    objectName: "drawerPatientName"
                                    Layout.fillWidth: true
                                    text: drawer.auth.user.fullName
                                    color: Theme.onPrimary
                                    font.pixelSize: Theme.fontBody
                                    font.bold: true
                                    elide: Text.ElideRight
                                }
                                Label {
                                    objectName: "drawerPatientPhone"
                                    Layout.fillWidth: true
                                    text: drawer.auth.user.phone
                                    color: Theme.tint(Theme.onPrimary, 0.8)
                                    font.pixelSize: Theme.fontCaption
                                    horizontalAlignment: App.rightToLeft ? Text.AlignRight : Text.AlignLeft
                                    LayoutMirroring.enabled: false
                                    elide: Text.ElideRight
                                }
                            }
                            Icon {
                                name: App.rightToLeft ? "chevron_left" : "chevron_right"
                                size: 22
                                color: Theme.onPrimary
                            }
                        }
                    }
                }
            }

            Repeater {
                model: drawer.groups
                ColumnLayout {
                    id: group
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    Layout.topMargin: 10
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        Layout.bottomMargin: 2
                        text: group.modelData.title
                        color: Theme.secondaryText
                        font.pixelSize: Theme.fontCaption
                        font.bold: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: group.modelData.title
                    }
                    Repeater {
                        model: group.modelData.entries
                        DrawerEntry {
                            required property var modelData
                            objectName: "drawerEntry-" + modelData.key
                            text: modelData.label
                            iconName: modelData.icon
                            onClicked: drawer.run(modelData.action, modelData.path)
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        implicitHeight: 1
                        color: Theme.border
                    }
                }
            }

            ColumnLayout {
                objectName: "drawerFooter"
                Layout.fillWidth: true
                Layout.topMargin: 12
                Layout.bottomMargin: 20
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: qsTr("إصدار v1.0.0")
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontCaption
                    horizontalAlignment: Text.AlignHCenter
                }
                Label {
                    Layout.fillWidth: true
                    text: drawer.branding.name
                    color: Theme.placeholderText
                    font.pixelSize: Theme.fontTiny
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
