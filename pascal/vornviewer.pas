{ VornViewer for Free Pascal and Delphi: the declarations of vornviewer.h,
  whose comments are the manual of every call below.

  One source for both platforms: on Linux the exports are cdecl and the
  unit links libvornviewer.so; on Windows they are stdcall (the one
  convention of x64 there) and the unit imports VornViewer.dll by the plain
  names of its module definition. Free Pascal 3.2.2 builds and runs it on
  Linux; the Windows branch holds only what the DLL's .def and the header
  state (see README.md beside this file).

  The pitfalls a hand-written declaration meets:
  - int32_t is LongInt: Free Pascal's Integer is 16-bit outside the
    objfpc and delphi modes. uint32_t is LongWord, uint8_t Byte.
  - File names are UTF-8 bytes (PAnsiChar): pass PAnsiChar(UTF8Encode(S))
    or a UTF8String, never a PChar of a UnicodeString. A PWideChar passed
    as a name writes a file named after its first character and reports
    success.
  - The face records go by value (see DrawFace3).
  - The error callback and every export use the calling convention below;
    no exception may leave the callback (see TVornErrorCallback).
  - The floating-point masks of the host's run-time may stay as they are:
    the library masks for its own calls and gives the host's back. }
unit vornviewer;

{$IFDEF FPC}
{$MODE OBJFPC}
{$PACKRECORDS C}
{$ENDIF}

interface

const
{$IFDEF MSWINDOWS}
  VornLibrary = 'VornViewer.dll';
{$ELSE}
  VornLibrary = 'vornviewer';
{$ENDIF}

  VORNVIEWER_VERSION_MAJOR = 1;
  VORNVIEWER_VERSION_MINOR = 1;
  VORNVIEWER_VERSION_PATCH = 0;

  { Error codes (VornGetError, the callback). }
  VORN_NO_ERROR = 0;
  VORN_NOTHING_OPEN = 1;
  VORN_PLATFORM_ERROR = 2;
  VORN_WRONG_THREAD = 3;
  VORN_INVALID_ARGUMENT = 4;
  VORN_FILE_ERROR = 5;

  { SetDrawMode. }
  VORN_COMPILE = $1300;
  VORN_COMPILE_AND_EXECUTE = $1301;
  { The polygon mode of the polygon primitives. }
  VORN_POINT = $1B00;
  VORN_LINE = $1B01;
  VORN_FILL = $1B02;
  { The quadrics' orientation and draw style. }
  VORN_GLU_OUTSIDE = 100020;
  VORN_GLU_INSIDE = 100021;
  VORN_GLU_POINT = 100010;
  VORN_GLU_LINE = 100011;
  VORN_GLU_FILL = 100012;
  VORN_GLU_SILHOUETTE = 100013;

  VORN_MAX_OBJECT_ID = 30000;

type
  { C layout: three doubles, 24 bytes, no gaps. }
  TVornPoint3D = record
    X, Y, Z: Double;
  end;
  PVornPoint3D = ^TVornPoint3D;

  TVornFace3 = record
    P: array[0..2] of TVornPoint3D;
  end;
  TVornFace4 = record
    P: array[0..3] of TVornPoint3D;
  end;

  { Called for every error as it is reported, on the thread of the failing
    call, in the host's own floating-point state. Description is UTF-8 and
    valid only until the callback returns: copy it (string(Description))
    to keep it. No exception may leave the callback: catch everything
    inside it (try ... except ... end). }
  TVornErrorCallback = procedure(Code: LongInt; Description: PAnsiChar);
    {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};

{ Host integration: the message loop and the errors (vornviewer.h, "Host integration"). }
procedure VornProcessMessages; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornProcessMessages';
procedure VornRunMessageLoop; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornRunMessageLoop';
function VornGetError(Description: PPAnsiChar): LongInt; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornGetError';
function VornSetErrorCallback(Callback: TVornErrorCallback): TVornErrorCallback; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornSetErrorCallback';
procedure VornGetVersion(Major, Minor, Patch: PLongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornGetVersion';

{ The viewer window. }
procedure OpenGLViewport(Reserved: LongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'OpenGLViewport';
procedure RefreshView; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'RefreshView';
procedure CloseGLViewPort; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'CloseGLViewPort';
procedure VornSaveFrame(Path: PAnsiChar); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornSaveFrame';

{ Scene settings: the setters only store; nothing is repainted. }
procedure SetViewAngle(Angle: Double); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'SetViewAngle';
procedure SetStationPoint(X, Y, Z: Double); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'SetStationPoint';
procedure SetViewPoint(X, Y, Z: Double); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'SetViewPoint';
procedure SetDrawMode(Mode: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'SetDrawMode';
procedure SetBackground(Red, Green, Blue: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'SetBackground';

{ Objects (display lists 1 to VORN_MAX_OBJECT_ID). }
procedure StartObject(Id: LongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'StartObject';
procedure EndObject; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'EndObject';
{ DeleteObject is also the name of GDI's function in the Windows unit: in
  a unit that uses both, the one listed later wins. VornDeleteObject is the
  same export under a name of its own. }
procedure DeleteObject(Id: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DeleteObject';
procedure VornDeleteObject(Id: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornDeleteObject';
function GetObjectUsed(Id: LongWord): Byte; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'GetObjectUsed';
procedure ClearAllObjects; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'ClearAllObjects';

{ Polygon primitives. The arrays go as the address of element 0 and the
  highest valid index (Length - 1): pass @A[0] and High(A). }
procedure DrawQuadMesh(Rows, Columns, IndexLimit: LongInt; Mode: LongWord; Points: PVornPoint3D; PointsHigh: LongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawQuadMesh';
procedure DrawQuadStrip(Count: LongInt; Mode: LongWord; Points: PVornPoint3D; PointsHigh: LongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawQuadStrip';
procedure DrawPolygon(Count: LongInt; Mode: LongWord; Points: PVornPoint3D; PointsHigh: LongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawPolygon';

{ The faces go BY VALUE, as the header declares them, on every platform.
  Do not write const, constref or var here: on Linux x86-64 a constref
  declaration compiles, passes an address where the corners belong and
  silently draws nothing. }
procedure DrawFace3(X, Y, Z: Double; Points: TVornFace3; Mode: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawFace3';
procedure DrawFace4(X, Y, Z: Double; Points: TVornFace4; Mode: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawFace4';
procedure DrawPolyLine(Count: LongInt; Points: PVornPoint3D; PointsHigh: LongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawPolyLine';
procedure DrawLineTest(Count: LongInt; Values: PDouble; ValuesHigh: LongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawLineTest';

{ Quadric primitives and the material (red, BLUE, green). }
procedure DrawSphere(X, Y, Z, Angle, AxisX, AxisY, AxisZ, Radius: Double; Slices, Stacks: LongInt; Orientation, DrawStyle: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawSphere';
procedure DrawCylinder(X, Y, Z, Angle, AxisX, AxisY, AxisZ, BaseRadius, TopRadius, Height: Double; Slices, Stacks: LongInt; Orientation, DrawStyle: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawCylinder';
procedure DrawDisk(X, Y, Z, Angle, AxisX, AxisY, AxisZ, InnerRadius, OuterRadius: Double; Slices, Loops: LongInt; Orientation, DrawStyle: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawDisk';
procedure DrawPartialDisk(X, Y, Z, Angle, AxisX, AxisY, AxisZ, InnerRadius, OuterRadius: Double; Slices, Loops: LongInt; StartAngle, SweepAngle: Double; Orientation, DrawStyle: LongWord); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawPartialDisk';
procedure DrawMaterial(Red, Blue, Green: LongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'DrawMaterial';

{ The report utilities toolbar. }
procedure VornToolbarOne(Value: LongInt); {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornToolbarOne';
procedure VornCloseToolbarOne; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornCloseToolbarOne';
procedure VornDialog; {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
  external VornLibrary name 'VornDialog';

implementation

end.
