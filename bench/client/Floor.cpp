// What the companion is measured against: an empty Qt Quick window of its size with one lit 3D shape.
// It prints its peak memory once the first frame is drawn, and ends.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <iostream>

#include "Measures.h"

int main(int argc, char** argv) {
  const QGuiApplication application(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData(R"(
    import QtQuick
    import QtQuick3D

    Window {
      width: 640; height: 1136; visible: true
      View3D {
        anchors.fill: parent
        PerspectiveCamera { z: 300 }
        DirectionalLight {}
        Model { source: "#Cube"; eulerRotation.y: 30; materials: PrincipledMaterial {} }
      }
    })");
  bench::waitForFrame(*qobject_cast<QQuickWindow*>(engine.rootObjects().first()));
  std::cout << bench::memoryMiB("VmHWM") << std::endl;
}
