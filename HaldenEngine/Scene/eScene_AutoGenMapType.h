#pragma once
// The kind of generated map a scene is; the table's column 29 reads "3D" or
// "2D".

enum eScene_AutoGenMapType : int {
    eAutoGenMapType_None = 0,
    eAutoGenMapType_3D = 1,
    eAutoGenMapType_2D = 2,
    eAutoGenMapType_Max = 3,
};
