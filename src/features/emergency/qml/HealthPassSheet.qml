import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The health pass: the patient's identity, blood group and the QR code that
// a clinic or a pharmacy scans, three figures, and the buttons that copy the
// patient code and call the ambulance. Signed out, the sign-in text alone.
Item {
    id: sheet
    objectName: "healthPassSheet"
    readonly property HealthPassSource source: HealthPassSource
    readonly property healthPass pass: sheet.source.pass

    // The record and the file the pass is made from are fetched while it shows.
    Component.onCompleted: sheet.source.watch()
    Component.onDestruction: sheet.source.unwatch()

    implicitHeight: sheet.source.present ? column.implicitHeight + 24 : 160

    Label {
        objectName: "healthPassSignedOut"
        visible: !sheet.source.present
        anchors.centerIn: parent
        width: parent.width - 48
        text: qsTr("يرجى تسجيل الدخول لعرض جواز قيلورا الذكي")
        color: Theme.darkText
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    Flickable {
        id: flick
        visible: sheet.source.present
        anchors.fill: parent
        contentHeight: column.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 520)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                BrandLogo {
                    variant: "icon"
                    decorative: true
                    size: 36
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        objectName: "healthPassTitle"
                        Layout.fillWidth: true
                        Accessible.role: Accessible.Heading
                        text: qsTr("جواز %1 الذكي").arg(App.branding.name)
                        color: Theme.darkText
                        font.pixelSize: Theme.fontSubtitleLarge
                        font.weight: Font.ExtraBold
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        Layout.fillWidth: true
                        text: "Universal Smart Health Passport"
                        color: Theme.secondaryText
                        font.pixelSize: Theme.fontTiny
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                ToolButton {
                    id: closeButton
                    objectName: "closeHealthPassButton"
                    implicitWidth: 40
                    implicitHeight: 40
                    contentItem: Icon { name: "close"; size: 22; color: Theme.secondaryText }
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("إغلاق")
                    Accessible.onPressAction: closeButton.clicked()
                    onClicked: App.router.back()
                    FocusRing {
                        shown: closeButton.visualFocus
                        cornerRadius: width / 2
                        offset: -2
                    }
                }
            }

            // The dark card: name, code, blood group and the QR code.
            Rectangle {
                objectName: "healthPassCard"
                Layout.fillWidth: true
                implicitHeight: cardColumn.implicitHeight + 36
                radius: 22
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.shadow }
                    GradientStop { position: 1; color: Theme.deepText }
                }

                ColumnLayout {
                    id: cardColumn
                    anchors.fill: parent
                    anchors.margins: 18
                    spacing: 14
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                objectName: "healthPassName"
                                Layout.fillWidth: true
                                text: sheet.pass.name
                                color: Theme.onPrimary
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.ExtraBold
                                horizontalAlignment: Text.AlignLeft
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "healthPassCode"
                                Layout.fillWidth: true
                                text: "\u2066" + sheet.pass.patientCode + "\u2069"
                                color: Theme.tint(Theme.onPrimary, 0.75)
                                font.family: Theme.monospaceFamily
                                font.pixelSize: Theme.fontSmall
                                font.letterSpacing: 1
                                horizontalAlignment: Text.AlignLeft
                                Accessible.name: qsTr("كود المريض: %1").arg(sheet.pass.patientCode)
                            }
                        }
                        Rectangle {
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: Math.max(72, passBlood.implicitWidth + 20)
                            implicitHeight: passBlood.implicitHeight + 12
                            radius: 12
                            color: Theme.surface
                            Label {
                                id: passBlood
                                objectName: "healthPassBloodGroup"
                                anchors.centerIn: parent
                                text: "\u2066" + sheet.pass.bloodGroup + "\u2069"
                                color: Theme.emergencyRed
                                font.pixelSize: Theme.fontTitle
                                font.weight: Font.ExtraBold
                                Accessible.name: qsTr("فصيلة الدم: %1").arg(EmergencyRules.bloodGroupLabel(sheet.pass.bloodGroup))
                            }
                        }
                    }
                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 190
                        implicitHeight: 190
                        radius: 14
                        color: Theme.surface
                        QrCodeItem {
                            id: qr
                            objectName: "healthPassQr"
                            anchors.fill: parent
                            margin: 10
                            text: sheet.source.payload
                            Accessible.role: Accessible.Graphic
                            Accessible.name: qsTr("رمز QR لجواز المريض")
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("امسح الرمز لتأكيد الحضور السريع أو صرف الدواء فوراً بالصيدلية")
                        color: Theme.tint(Theme.onPrimary, 0.8)
                        font.pixelSize: Theme.fontCaption
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                PassTile {
                    objectName: "passAllergiesTile"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("الحساسية المسجلة")
                    value: sheet.pass.allergies.length > 0 ? qsTr("%1 أدوية").arg(sheet.pass.allergies.length) : qsTr("لا توجد")
                    iconName: "warning"
                    tone: Theme.orange
                }
                PassTile {
                    objectName: "passChronicTile"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("الأمراض المزمنة")
                    value: sheet.pass.chronicConditions.length > 0 ? qsTr("%1 حالات").arg(sheet.pass.chronicConditions.length) : qsTr("سليم")
                    iconName: "healing"
                    tone: Theme.fixedBlue
                }
                PassTile {
                    objectName: "passPrescriptionsTile"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    label: qsTr("الوصفات النشطة")
                    value: qsTr("%1 أدوية").arg(sheet.pass.activePrescriptionCount)
                    iconName: "medication"
                    tone: Theme.success
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Button {
                    id: copyButton
                    objectName: "copyPatientCodeButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("نسخ كود المريض")
                    focusPolicy: Qt.StrongFocus
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    Accessible.name: copyButton.text
                    Accessible.onPressAction: copyButton.clicked()
                    onClicked: {
                        Desktop.copyText(sheet.pass.patientCode)
                        App.snack(qsTr("تم نسخ الرمز التعريفي"), Theme.success, 4000)
                    }
                    contentItem: RowLayout {
                        spacing: 6
                        Item { Layout.fillWidth: true }
                        Icon { name: "content_copy"; size: 18; color: Theme.primary }
                        Label {
                            text: copyButton.text
                            font: copyButton.font
                            color: Theme.primary
                        }
                        Item { Layout.fillWidth: true }
                    }
                    background: Rectangle {
                        implicitHeight: 46
                        radius: 12
                        color: copyButton.down ? Theme.tint(Theme.primary, 0.08) : Theme.surface
                        border.color: Theme.primary
                        border.width: 1.5
                        FocusRing {
                            shown: copyButton.visualFocus
                            cornerRadius: 12
                        }
                    }
                }
                ColouredButton {
                    objectName: "passAmbulanceButton"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: 46
                    text: qsTr("طوارئ (195)")
                    iconName: "emergency"
                    tone: Theme.alert
                    Accessible.name: qsTr("الاتصال بالطوارئ (195)")
                    onClicked: Desktop.call("195")
                }
            }
        }
    }
}
