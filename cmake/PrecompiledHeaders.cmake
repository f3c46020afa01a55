# Reading Qt's and GoogleTest's headers takes longer than compiling most of our files, so they are read once.
# Only other people's headers belong here: a change to any of them rebuilds everything that uses the set.

set(VEXLORA_STANDARD_HEADERS
    <algorithm> <array> <atomic> <cmath> <condition_variable> <functional> <map> <memory> <mutex> <numeric> <optional>
    <ranges> <span> <string> <thread> <variant> <vector>)
set(VEXLORA_WINDOW_HEADERS
    <QAbstractScrollArea> <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox>
    <QDir> <QGridLayout> <QGroupBox> <QLabel> <QLineEdit> <QMainWindow> <QMenu> <QMessageBox> <QMouseEvent> <QPainter>
    <QPushButton> <QSlider> <QSpinBox> <QTimer> <QToolButton>)

# Precompiles the standard headers and HEADERS as the set `name`. Its users are compiled with OPTIONS too.
function(vexlora_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES;OPTIONS")
    add_library(vlx_${name}_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(vlx_${name}_headers PRIVATE ${arg_LIBRARIES})
    target_compile_options(vlx_${name}_headers PRIVATE -fpch-preprocess ${arg_OPTIONS})
    target_precompile_headers(vlx_${name}_headers PRIVATE ${VEXLORA_STANDARD_HEADERS} ${arg_HEADERS})
endfunction()

function(vexlora_use_headers target name)
    target_precompile_headers(${target} REUSE_FROM vlx_${name}_headers)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:vlx_${name}_headers,COMPILE_OPTIONS>)
endfunction()
