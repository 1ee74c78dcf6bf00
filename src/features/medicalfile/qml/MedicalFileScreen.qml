import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qelora

// The unified medical file (the third tab): lab results with their reading,
// prescriptions with their order button, and radiology reports, in three
// tabs over one load of the file (MedicalFileContent, built while signed
// in), and the bar's button that adds an outside report. Signed out, an
// invitation to sign in.
ScreenPage {
    id: page
    objectName: "medicalFileScreen"
    readonly property bool signedIn: App.auth.isAuthenticated
    title: page.signedIn ? qsTr("ملفي الطبي الموحد") : qsTr("الملف الطبي - %1").arg(App.branding.name)
    branded: page.signedIn
    bar.brandedTitleName: "medicalFileTitle"
    bar.titleName: "medicalFileTitle"

    function openUpload() {
        App.router.openSheet(Qt.resolvedUrl("ReportUploadSheet.qml"))
    }

    barActions: [
        FileBarAction {
            objectName: "uploadReportAction"
            visible: page.signedIn
            iconName: "upload_file"
            tip: qsTr("إضافة تقرير طبي خارجي")
            onClicked: page.openUpload()
        }
    ]

    bar.extension: TabBar {
        id: tabs
        objectName: "medicalFileTabs"
        width: parent ? parent.width : 0
        visible: page.signedIn
        height: page.signedIn ? implicitHeight : 0
        Material.accent: Theme.onPrimary
        background: null
        FileTab { objectName: "labTab"; text: qsTr("الفحوصات والمفسر الذكي") }
        FileTab { objectName: "prescriptionsTab"; text: qsTr("الوصفات وصرف الأدوية") }
        FileTab { objectName: "radiologyTab"; text: qsTr("الأشعة والتصوير") }
    }

    SignInPrompt {
        objectName: "signInPrompt"
        visible: !page.signedIn
        anchors.centerIn: parent
        text: qsTr("سجل الدخول لعرض ملفك الطبي الموحد")
    }

    // A visitor's tab holds the invitation alone: the file is asked for
    // once the patient has signed in.
    Loader {
        id: contentLoader
        objectName: "medicalFileContent"
        anchors.fill: parent
        active: page.signedIn
        source: "MedicalFileContent.qml"
        onLoaded: (contentLoader.item as MedicalFileContent).currentTab = Qt.binding(() => tabs.currentIndex)
    }
}
