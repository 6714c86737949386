pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property PrizePage page

    titleId: "prize_title"
    canGoBack: false

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            id: stand

            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) - Theme.gapLarge
            height: width

            Item {
                id: wheel

                objectName: "wheel"
                anchors.fill: parent
                rotation: root.page.angle

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.night
                    border { width: Theme.gap; color: Theme.brassShade }
                }

                Repeater {
                    model: root.page.sectors

                    Item {
                        id: sector

                        required property var modelData
                        required property int index

                        objectName: String(index)
                        anchors.fill: parent
                        // Sector k points up when the wheel has turned by 60k degrees.
                        rotation: -60 * index

                        Shape {
                            anchors.fill: parent
                            anchors.margins: Theme.gap

                            ShapePath {
                                fillColor: sector.index % 2 === 0 ? Theme.felt : Theme.raised
                                strokeColor: Theme.brass
                                strokeWidth: Theme.line
                                startX: (stand.width - 2 * Theme.gap) / 2
                                startY: startX

                                PathAngleArc {
                                    centerX: (stand.width - 2 * Theme.gap) / 2
                                    centerY: centerX
                                    radiusX: centerX
                                    radiusY: centerX
                                    startAngle: -120
                                    sweepAngle: 60
                                    moveToStart: false
                                }
                                PathLine { x: (stand.width - 2 * Theme.gap) / 2; y: x }
                            }
                        }
                        Column {
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                            anchors.topMargin: 0.09 * stand.height
                            spacing: Theme.gapSmall

                            Label {
                                objectName: "text"
                                anchors.horizontalCenter: parent.horizontalCenter
                                pair: sector.modelData.label
                                size: Theme.large
                                color: Theme.text
                                bold: true
                            }
                            PrizePicture {
                                objectName: "icon"
                                anchors.horizontalCenter: parent.horizontalCenter
                                kind: sector.modelData.picture
                                size: 0.11 * stand.height
                            }
                        }
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 0.16 * parent.width
                    height: width
                    radius: width / 2
                    color: Theme.brass
                    border { width: Theme.line; color: Theme.brassShade }
                }
            }

            // The pointer, over the top of the wheel.
            Shape {
                objectName: "pointer"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -Theme.gap }
                width: 64
                height: 72

                ShapePath {
                    fillColor: Theme.brass
                    strokeColor: Theme.ink
                    strokeWidth: Theme.line
                    startX: 0
                    startY: 0
                    PathLine { x: 64; y: 0 }
                    PathLine { x: 32; y: 72 }
                    PathLine { x: 0; y: 0 }
                }
            }
        }

        MainButton {
            objectName: "spin"
            anchors { right: parent.right; bottom: parent.bottom }
            visible: root.page.canSpin
            textId: "prize_spin"
            iconName: "autorenew"
            onClicked: root.page.SpinWheel()
        }
    }
}
