{ The C example's host in Pascal: a sphere, shown until the user closes the
  window. With --save FILE it writes the picture to FILE instead and ends.
  Build (Free Pascal, Linux), from this folder:
    fpc -Fu../../pascal -Fl/path/to/build host.pas
  and run it with the library on the loader's path. No SetExceptionMask is
  needed: the library keeps its own floating-point masks. }
program host;

{$IFDEF FPC}
{$MODE OBJFPC}{$H+}
{$ENDIF}

uses
  vornviewer;

procedure OnError(Code: LongInt; Description: PAnsiChar);
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
begin
  { The text lives only until this returns; nothing may raise out of here. }
  try
    WriteLn(StdErr, 'VornViewer error ', Code, ': ', UTF8String(Description));
  except
  end;
end;

var
  SavePath: UTF8String;
begin
  VornSetErrorCallback(@OnError);
  OpenGLViewport(0);                        { window, context, defaults }
  if VornGetError(nil) <> VORN_NO_ERROR then
    Halt(1);
  SetStationPoint(30, 20, 15);              { camera after opening }
  StartObject(1);                           { object 1 = display list 1 }
  DrawMaterial(500, 0, 250);                { red, BLUE, green; 500 = full }
  DrawSphere(0, 0, 0, 0, 0, 0, 1, 5, 32, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
  EndObject;
  RefreshView;                              { a paint at the next loop turn }
  if (ParamCount = 2) and (ParamStr(1) = '--save') then
  begin
    SavePath := ParamStr(2);                { UTF-8 bytes, as the library reads them }
    VornSaveFrame(PAnsiChar(SavePath));
    CloseGLViewPort;
    if VornGetError(nil) <> VORN_NO_ERROR then
      Halt(1);
  end
  else
    VornRunMessageLoop;                     { until the user closes it }
end.
