import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Qelora

// A doctor's profile: credentials, fee, biography, clinic and working hours,
// and the way to book.
Page {
    id: page
    property var route
    property var payload
    readonly property bool stacked: StackView.index > 0
    readonly property var router: appState.router

    readonly property int doctorId: route && route.params && route.params.id !== undefined ? route.params.id : 0
    readonly property var load: appState.directory.profile(doctorId)
    readonly property var doctor: load.doctor
    readonly property bool hasData: load.ready
    readonly property string name: appState.directory.displayName(doctor)
    readonly property string phone: doctor.clinicPhone
    readonly property var bio: appState.directory.bioParts(doctor.bio)
    readonly property bool bilingual: bio.arabic.length > 0 && bio.english.length > 0
    // Which language of the biography shows; Arabic each time the page opens.
    property bool showEnglishBio: false
    readonly property bool englishShown: showEnglishBio && bio.english.length > 0
    readonly property string bioText: englishShown ? bio.english
                                    : (bio.arabic.length > 0 ? bio.arabic
                                                             : qsTr("استشاري معتمد لدى المنظومة الصحية الموحدة للرعاية الطبية."))

    // The load this page watches, kept so that the same one is let go.
    property var watched: null
    Component.onCompleted: {
        watched = load
        watched.watch()
    }
    Component.onDestruction: if (watched) watched.unwatch()

    function call() { Format.openLink("tel:" + page.phone) }

    background: Rectangle { color: Theme.background }
    header: ToolBar {
        height: 56
        background: Rectangle { color: Theme.primary }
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
                objectName: "profileTitle"
                Layout.fillWidth: true
                Layout.leftMargin: page.stacked ? 0 : 8
                visible: page.hasData
                title: qsTr("د. ") + page.name
            }
            Label {
                objectName: "profileStateTitle"
                Layout.fillWidth: true
                Layout.leftMargin: page.stacked ? 0 : 8
                visible: !page.hasData
                text: page.load.failed ? qsTr("الملف الطبي") : qsTr("جاري التحميل...")
                color: "white"
                font.pixelSize: 18
                font.bold: true
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "callClinicAction"
                visible: page.hasData && page.phone.length > 0
                contentItem: Icon { name: "call"; color: "white" }
                onClicked: page.call()
                ToolTip.text: qsTr("اتصال بالعيادة")
                ToolTip.visible: hovered || pressed
                ToolTip.delay: 400
                Accessible.name: ToolTip.text
            }
        }
    }

    // Loading.
    ColumnLayout {
        objectName: "profileLoading"
        anchors.centerIn: parent
        visible: !page.hasData && !page.load.failed
        spacing: 14
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("جاري جلب الملف الطبي...")
            color: Theme.secondaryText
            font.pixelSize: 14
        }
    }

    // Error.
    ColumnLayout {
        objectName: "profileError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        visible: page.load.failed
        spacing: 14
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "error_outline"
            size: 56
            color: Theme.alert
        }
        Label {
            objectName: "profileErrorText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("تعذر تحميل بيانات الطبيب: ") + page.load.failureText
            color: Theme.alert
            font.pixelSize: 14
            font.bold: true
            wrapMode: Text.WordWrap
        }
        PrimaryButton {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            leftPadding: 28
            rightPadding: 28
            text: qsTr("إعادة المحاولة")
            onClicked: page.load.refresh()
        }
    }

    // A small rounded tile of the header: a value above its caption.
    component StatTile: Rectangle {
        id: tile
        property string value
        property string caption
        implicitHeight: tileColumn.implicitHeight + 20
        radius: 14
        color: Qt.rgba(1, 1, 1, 0.16)
        border.color: Qt.rgba(1, 1, 1, 0.25)
        ColumnLayout {
            id: tileColumn
            anchors.centerIn: parent
            width: parent.width - 12
            spacing: 0
            Label {
                objectName: "statValue"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: tile.value
                color: "white"
                font.pixelSize: 16
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: tile.caption
                color: Qt.rgba(1, 1, 1, 0.85)
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
    }

    // The heading of a card: an icon and a title.
    component CardTitle: RowLayout {
        property string iconName
        property string title
        spacing: 8
        Icon { name: parent.iconName; size: 22; color: Theme.primary }
        Label {
            Layout.fillWidth: true
            text: parent.title
            color: Theme.darkText
            font.pixelSize: 16
            font.bold: true
            wrapMode: Text.WordWrap
        }
    }

    // One of the two language chips of the biography.
    component LanguageChip: Rectangle {
        id: chip
        property string text
        property bool selected
        signal clicked()
        implicitWidth: chipLabel.implicitWidth + 24
        implicitHeight: 30
        radius: 15
        color: selected ? Theme.primary : "white"
        border.color: selected ? Theme.primary : Theme.border
        Label {
            id: chipLabel
            anchors.centerIn: parent
            text: chip.text
            color: chip.selected ? "white" : Theme.darkText
            font.pixelSize: 12
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: chip.clicked()
        }
    }

    Flickable {
        id: flick
        objectName: "profileContent"
        anchors.fill: parent
        visible: page.hasData
        contentHeight: content.implicitHeight + 24
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            width: flick.width
            spacing: 16

            // Header band.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: headerColumn.implicitHeight + 40
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.primary }
                    GradientStop { position: 1; color: Theme.accent }
                }

                ColumnLayout {
                    id: headerColumn
                    width: Math.min(parent.width - 32, 860)
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 20
                    spacing: 10

                    // The picture: a spinner while it loads, a person when
                    // there is none or it fails.
                    Rectangle {
                        id: avatarRing
                        objectName: "doctorAvatar"
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 88
                        implicitHeight: 88
                        radius: 44
                        color: "white"
                        border.color: Qt.rgba(1, 1, 1, 0.6)
                        border.width: 3
                        readonly property url source: appState.mediaUrl(page.doctor.profilePicture)

                        Image {
                            id: picture
                            objectName: "avatarImage"
                            anchors.fill: parent
                            anchors.margins: 3
                            source: avatarRing.source
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            cache: true
                            visible: false
                        }
                        Rectangle {
                            id: mask
                            anchors.fill: picture
                            radius: width / 2
                            visible: false
                        }
                        OpacityMask {
                            anchors.fill: picture
                            source: picture
                            maskSource: mask
                            visible: picture.status === Image.Ready
                        }
                        BusyIndicator {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            visible: picture.status === Image.Loading
                            running: visible
                        }
                        Icon {
                            objectName: "avatarPlaceholder"
                            anchors.centerIn: parent
                            visible: picture.status === Image.Null || picture.status === Image.Error
                            name: "person"
                            size: 52
                            color: Theme.primary
                        }
                    }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.fillWidth: false
                        Layout.maximumWidth: headerColumn.width
                        spacing: 6
                        Label {
                            objectName: "doctorName"
                            Layout.maximumWidth: headerColumn.width - 30
                            text: qsTr("د. ") + page.name
                            color: "white"
                            font.pixelSize: 20
                            font.bold: true
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Icon { name: "verified"; size: 22; color: "white" }
                    }
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: Math.min(specialtyLabel.implicitWidth + 28, headerColumn.width)
                        implicitHeight: specialtyLabel.implicitHeight + 8
                        radius: height / 2
                        color: Qt.rgba(1, 1, 1, 0.2)
                        Label {
                            id: specialtyLabel
                            objectName: "specialtyChip"
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, headerColumn.width - 28)
                            text: appState.directory.titleOf(page.doctor.specialization)
                            color: "white"
                            font.pixelSize: 13
                            font.bold: true
                            elide: Text.ElideRight
                        }
                    }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.fillWidth: false
                        Layout.maximumWidth: headerColumn.width
                        visible: page.doctor.clinicName.length > 0
                        spacing: 4
                        Icon { name: "location_on"; size: 18; color: Qt.rgba(1, 1, 1, 0.9) }
                        Label {
                            Layout.maximumWidth: headerColumn.width - 24
                            text: page.doctor.clinicName
                            color: Qt.rgba(1, 1, 1, 0.9)
                            font.pixelSize: 13
                            elide: Text.ElideRight
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 6
                        spacing: 10
                        StatTile {
                            objectName: "ratingTile"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            value: Format.decimal(page.doctor.rating) + " ★"
                            caption: qsTr("التقييم")
                        }
                        StatTile {
                            objectName: "experienceTile"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            value: "+" + page.doctor.experienceYears + qsTr(" سنة")
                            caption: qsTr("الخبرة")
                        }
                        StatTile {
                            objectName: "feeTile"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            value: Format.whole(page.doctor.consultationFee) + " YER"
                            caption: qsTr("رسوم الكشف")
                        }
                    }
                }
            }

            // Biography.
            AppCard {
                Layout.preferredWidth: Math.min(content.width - 32, 860)
                Layout.alignment: Qt.AlignHCenter
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        CardTitle {
                            Layout.fillWidth: true
                            iconName: "workspace_premium"
                            title: qsTr("السيرة المهنية والشهادات")
                        }
                        LanguageChip {
                            objectName: "arabicBioChip"
                            visible: page.bilingual
                            text: qsTr("عربي")
                            selected: !page.showEnglishBio
                            onClicked: page.showEnglishBio = false
                        }
                        LanguageChip {
                            objectName: "englishBioChip"
                            visible: page.bilingual
                            text: "English"
                            selected: page.showEnglishBio
                            onClicked: page.showEnglishBio = true
                        }
                    }
                    Text {
                        objectName: "bioText"
                        Layout.fillWidth: true
                        text: page.bioText
                        textFormat: Text.MarkdownText
                        wrapMode: Text.WordWrap
                        color: Theme.darkText
                        linkColor: Theme.primary
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        lineHeight: 1.2
                        // English reads left to right, whatever the window's direction.
                        LayoutMirroring.enabled: false
                        horizontalAlignment: page.englishShown ? Text.AlignLeft : Text.AlignRight
                        onLinkActivated: link => { if (link.length > 0) Format.openLink(link) }
                        HoverHandler {
                            enabled: parent.hoveredLink.length > 0
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                }
            }

            // Clinic and working hours.
            AppCard {
                Layout.preferredWidth: Math.min(content.width - 32, 860)
                Layout.alignment: Qt.AlignHCenter
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    CardTitle {
                        Layout.fillWidth: true
                        iconName: "schedule"
                        title: qsTr("مواعيد الدوام والعيادة")
                    }
                    Rectangle {
                        objectName: "clinicBox"
                        Layout.fillWidth: true
                        visible: page.doctor.clinicName.length > 0
                        implicitHeight: clinicRow.implicitHeight + 24
                        radius: 12
                        color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.06)
                        border.color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.18)
                        RowLayout {
                            id: clinicRow
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 10
                            Icon { Layout.alignment: Qt.AlignTop; name: "local_hospital"; size: 26; color: Theme.primary }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    Layout.fillWidth: true
                                    text: page.doctor.clinicName
                                    color: Theme.darkText
                                    font.pixelSize: 14
                                    font.bold: true
                                    wrapMode: Text.WordWrap
                                }
                                Label {
                                    Layout.fillWidth: true
                                    visible: text.length > 0
                                    text: page.doctor.clinicAddress
                                    color: Theme.secondaryText
                                    font.pixelSize: 12
                                    wrapMode: Text.WordWrap
                                }
                            }
                            RoundButton {
                                objectName: "directCallButton"
                                visible: page.phone.length > 0
                                implicitWidth: 44
                                implicitHeight: 44
                                flat: true
                                background: Rectangle { radius: 22; color: Theme.success; opacity: parent.down ? 0.8 : 1 }
                                contentItem: Icon { name: "call"; size: 22; color: "white" }
                                onClicked: page.call()
                                ToolTip.text: qsTr("اتصال مباشر")
                                ToolTip.visible: hovered || pressed
                                ToolTip.delay: 400
                                Accessible.name: ToolTip.text
                            }
                        }
                    }
                    Repeater {
                        model: page.doctor.schedules
                        delegate: RowLayout {
                            objectName: "scheduleRow"
                            required property var modelData
                            Layout.fillWidth: true
                            spacing: 8
                            Icon { name: "calendar_today"; size: 18; color: Theme.primary }
                            Label {
                                Layout.fillWidth: true
                                text: modelData.dayName
                                color: Theme.darkText
                                font.pixelSize: 14
                                font.bold: true
                            }
                            Rectangle {
                                implicitWidth: hours.implicitWidth + 16
                                implicitHeight: hours.implicitHeight + 8
                                radius: 8
                                color: Theme.lightBackground
                                border.color: Theme.border
                                Label {
                                    id: hours
                                    objectName: "scheduleHours"
                                    anchors.centerIn: parent
                                    text: modelData.startTime + " - " + modelData.endTime
                                    color: Theme.darkText
                                    font.family: "monospace"
                                    font.pixelSize: 13
                                    font.bold: true
                                }
                            }
                        }
                    }
                    Rectangle {
                        objectName: "usualHoursBox"
                        Layout.fillWidth: true
                        visible: page.doctor.schedules.length === 0
                        implicitHeight: usualRow.implicitHeight + 24
                        radius: 12
                        color: "#EFF6FF"
                        border.color: "#BFDBFE"
                        RowLayout {
                            id: usualRow
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 10
                            Icon { Layout.alignment: Qt.AlignTop; name: "info"; size: 22; color: Theme.primary }
                            Label {
                                Layout.fillWidth: true
                                text: qsTr("الدوام المسائي الاعتيادي: السبت إلى الخميس من 5:00 م حتى 10:00 م")
                                color: Theme.darkText
                                font.pixelSize: 13
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
        }
    }

    // Fee and booking, fixed under the content.
    footer: Rectangle {
        visible: page.hasData
        implicitHeight: page.hasData ? footerRow.implicitHeight + 24 : 0
        color: "white"
        Rectangle { width: parent.width; height: 1; color: Theme.border }
        RowLayout {
            id: footerRow
            width: Math.min(parent.width - 32, 860)
            anchors.centerIn: parent
            spacing: 16
            ColumnLayout {
                spacing: 0
                Label {
                    text: qsTr("رسوم الكشف:")
                    color: Theme.secondaryText
                    font.pixelSize: 12
                }
                Label {
                    objectName: "footerFee"
                    text: Format.whole(page.doctor.consultationFee) + " YER"
                    color: Theme.primary
                    font.pixelSize: 18
                    font.bold: true
                }
            }
            GradientButton {
                objectName: "bookButton"
                Layout.fillWidth: true
                text: qsTr("حجز موعد فوري بالعيادة")
                onClicked: page.router.push("/book?doctorId=" + page.doctor.id
                                            + "&doctorName=" + encodeURIComponent(page.name))
            }
        }
    }
}
