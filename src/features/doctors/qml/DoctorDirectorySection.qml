import QtQuick
import Qelora

Item {
}
