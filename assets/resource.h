// resource.h -- integer ids of the embedded resources; read by the game and by resource compilers.
#define IDB_WAVE1 101
#define IDB_GOAL 102
#define IDB_PLAYER 103
#define IDB_STAGE1 106
#define IDB_STAGE1C 107
#define IDB_TITLEBG 109
#define IDB_RESULTBG 111
#define IDB_GOAL1 113
#define IDB_TITLEFLAME 115
#define IDB_START 117
// The Windows build's program icon (the Linux install has it as PNG files of the desktop's icon theme).
#define IDI_QUORVANE 120
