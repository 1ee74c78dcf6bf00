import QtQuick
import Qelora

// A screen's way to the window's one file dialog: open() asks for a file
// with one of `extensions`, and picked(path) answers with its local path
// when the patient picks one (cancelling answers nothing). Hold it in a
// property: it is not an item.
QtObject {
    id: picker

    property string title
    // The filter's label in the dialog, before its patterns.
    property string filterLabel
    // The extensions offered, without their dot (a list of strings).
    property var extensions: []

    signal picked(string path)

    function open() {
        Desktop.pickFile(picker, picker.title, picker.filterLabel, picker.extensions)
    }

    readonly property Connections answers: Connections {
        target: Desktop
        function onFilePicked(requester: QtObject, path: string) {
            if (requester === picker)
                picker.picked(path)
        }
    }
}
