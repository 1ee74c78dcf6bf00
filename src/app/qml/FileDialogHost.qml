import QtQuick
import QtQuick.Dialogs
import Qelora

// The window's one file dialog, built the first time a screen asks for a
// file (so that starting the application loads no dialog module). It shows
// Desktop's newest request and answers Desktop, which hands the file to the
// screen that asked.
FileDialog {
    id: dialog
    fileMode: FileDialog.OpenFile
    onAccepted: Desktop.finishFilePick(dialog.selectedFile)
    onRejected: Desktop.finishFilePick("")

    function ask() {
        dialog.title = Desktop.pickTitle
        dialog.nameFilters = Desktop.pickNameFilters
        dialog.open()
    }
    Component.onCompleted: dialog.ask()
    readonly property Connections requests: Connections {
        target: Desktop
        function onFilePickRequested() { dialog.ask() }
    }
}
