import QtQuick
import QtMultimedia

// The live camera, filling its box (cropped, not letterboxed), with the
// device choice and the torch. `available` is false without a usable camera.
Item {
    id: view

    property bool torchOn: false
    property int deviceIndex: 0
    readonly property alias videoSink: output.videoSink
    readonly property int deviceCount: devices.videoInputs.length
    readonly property bool available: deviceCount > 0 && camera.error === Camera.NoError
    readonly property bool canSwitch: deviceCount > 1
    // Asked again whenever the camera changes.
    readonly property bool torchSupported: available && camera.cameraDevice !== null
                                           && camera.isTorchModeSupported(Camera.TorchOn)

    function switchCamera() {
        deviceIndex = (deviceIndex + 1) % Math.max(1, deviceCount)
        torchOn = false
    }

    MediaDevices {
        id: devices
    }

    Camera {
        id: camera
        cameraDevice: view.deviceCount > 0 ? devices.videoInputs[view.deviceIndex % view.deviceCount]
                                           : devices.defaultVideoInput
        active: view.deviceCount > 0
        torchMode: view.torchOn ? Camera.TorchOn : Camera.TorchOff
    }

    CaptureSession {
        camera: camera
        videoOutput: output
    }

    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
}
