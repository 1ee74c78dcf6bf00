import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qelora

// A family member's medical file ("/dependent-dossier/:dependentId?name="):
// prescriptions, lab results and radiology reports in three tabs, shown by
// the patient's own file's pages in their plain form. A failed load says so,
// with a retry, never three empty tabs.
ScreenPage {
    id: page
    objectName: "dependantFileScreen"
    readonly property string dependentId: page.route && page.route.params.dependentId !== undefined
                                          ? page.route.params.dependentId : ""
    readonly property string memberName: page.route && page.route.params.name !== undefined
                                         ? page.route.params.name : qsTr("فرد العائلة")
    title: qsTr("ملف: %1").arg(page.memberName)
    bar.titleName: "dependantFileTitle"

    readonly property DependantFile dossier: DependantFile {
        dependentId: page.dependentId
    }

    bar.extension: TabBar {
        id: tabs
        objectName: "dependantFileTabs"
        width: parent ? parent.width : 0
        Material.accent: Theme.onPrimary
        background: null
        FileTab { objectName: "dependantPrescriptionsTab"; text: qsTr("الوصفات الطبية") }
        FileTab { objectName: "dependantLabTab"; text: qsTr("الفحوصات المخبرية") }
        FileTab { objectName: "dependantRadiologyTab"; text: qsTr("الأشعة والتصوير") }
    }

    // The content's pages are lab results, prescriptions, radiology; this
    // bar puts the prescriptions first.
    readonly property var pageOfTab: [1, 0, 2]

    // The patient's own file pages, over this member's file (set before
    // they are built, so that they never ask for the patient's own).
    Loader {
        id: contentLoader
        objectName: "dependantFileContent"
        anchors.fill: parent
        active: page.dossier.load !== null
        Component.onCompleted: contentLoader.setSource(Qt.resolvedUrl("../../medicalfile/qml/MedicalFileContent.qml"),
                                                       { source: page.dossier, plain: true })
        onLoaded: (contentLoader.item as MedicalFileContent).currentTab = Qt.binding(() => page.pageOfTab[tabs.currentIndex])
    }
}
