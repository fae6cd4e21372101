{ The unit's declarations where a wrong one fails quietly: a face passed by
  value draws (a constref one would draw nothing), a UTF-8 file name
  arrives whole, the callback gets the code and the text, 32-bit values go
  through whole. Run without any SetExceptionMask.
  Usage: pascal_unit_test FOLDER }
program pascal_unit_test;

{$MODE OBJFPC}{$H+}

uses
  SysUtils, vornviewer;

var
  Failures: LongInt = 0;
  CallbackCode: LongInt = -1;
  CallbackText: UTF8String = '';

procedure Check(Ok: Boolean; const What: string);
begin
  if not Ok then
  begin
    WriteLn(StdErr, 'FAILED: ', What);
    Inc(Failures);
  end;
end;

procedure OnError(Code: LongInt; Description: PAnsiChar);
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF};
begin
  CallbackCode := Code;
  CallbackText := UTF8String(Description);
end;

function FileBytes(const Name: UTF8String): RawByteString;
var
  F: File of Byte;
begin
  Result := '';
  AssignFile(F, Name);
  Reset(F);
  SetLength(Result, FileSize(F));
  if Length(Result) > 0 then
    BlockRead(F, Result[1], Length(Result));
  CloseFile(F);
end;

procedure Save(const Name: UTF8String);
begin
  VornSaveFrame(PAnsiChar(Name));
  Check(VornGetError(nil) = VORN_NO_ERROR, 'saving ' + Name);
end;

const
  Square: TVornFace4 = (P: ((X: -10; Y: -10; Z: 0), (X: 10; Y: -10; Z: 0),
    (X: 10; Y: 10; Z: 0), (X: -10; Y: 10; Z: 0)));
  Corner: TVornFace3 = (P: ((X: -10; Y: -10; Z: 1), (X: 10; Y: -10; Z: 1),
    (X: 0; Y: 10; Z: 1)));
var
  Folder, Empty, WithFace, WithTriangle, Unicode: UTF8String;
  Major, Minor, Patch: LongInt;
  Description: PAnsiChar;
begin
  Folder := ParamStr(1);
  Check(SizeOf(TVornPoint3D) = 24, 'TVornPoint3D is 24 bytes');
  Check(SizeOf(TVornFace4) = 96, 'TVornFace4 is 96 bytes');
  VornGetVersion(@Major, @Minor, @Patch);
  Check((Major = VORNVIEWER_VERSION_MAJOR) and (Minor = VORNVIEWER_VERSION_MINOR) and
    (Patch = VORNVIEWER_VERSION_PATCH), 'the version');
  VornSetErrorCallback(@OnError);

  OpenGLViewport(0);
  Check(VornGetError(nil) = VORN_NO_ERROR, 'OpenGLViewport');
  SetStationPoint(0, -1, 40);
  SetViewPoint(0, 0, 0);
  Empty := Folder + '/empty.bmp';
  Save(Empty);

  StartObject(1);
  DrawMaterial(100, 300, 200);
  DrawFace4(0, 0, 0, Square, VORN_FILL);
  EndObject;
  WithFace := Folder + '/face4.bmp';
  Save(WithFace);
  Check(FileBytes(WithFace) <> FileBytes(Empty), 'DrawFace4 drew the face');

  StartObject(2);
  DrawMaterial(400, 0, 0);
  DrawFace3(0, 0, 0, Corner, VORN_FILL);
  EndObject;
  WithTriangle := Folder + '/face3.bmp';
  Save(WithTriangle);
  Check(FileBytes(WithTriangle) <> FileBytes(WithFace), 'DrawFace3 drew the face');
  Check(GetObjectUsed(2) <> 0, 'object 2 is used');
  { Ids are 32-bit: 65537 is not object 1. }
  VornDeleteObject(65537);
  Check(GetObjectUsed(1) <> 0, 'deleting 65537 left object 1');

  { A name outside ASCII, as UTF-8 bytes. }
  Unicode := Folder + '/Bild ' + UTF8String(#$C3#$A4#$E2#$82#$AC) + '.bmp';
  Save(Unicode);
  Check(FileExists(Unicode), 'the UTF-8 name was written whole');

  DrawPolyLine(2, nil, 1);
  Check(CallbackCode = VORN_INVALID_ARGUMENT, 'the callback got VORN_INVALID_ARGUMENT');
  Check(CallbackText <> '', 'the callback got a text');
  Check(VornGetError(@Description) = VORN_INVALID_ARGUMENT, 'VornGetError');
  Check(UTF8String(Description) = CallbackText, 'the same text in the queue');

  CloseGLViewPort;
  VornProcessMessages;
  Check(VornGetError(nil) = VORN_NO_ERROR, 'no error at the close');
  if Failures <> 0 then
    Halt(1);
  WriteLn('pascal_unit_test: passed');
end.
