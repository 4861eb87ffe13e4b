/* tablestore: the TDB table database library, for callers that load tablestore.dll (or
 * libtablestore.so) and call its 21 functions by name.
 *
 * A database is named by an integer handle, a table and a field by their names (NUL-terminated,
 * at most four characters, compared exactly, letter case included) or by position, a record by
 * its number (0 to the table's RecordCount - 1; deleted records are valid records).
 *
 * Every buffer belongs to the caller; the library never hands out memory and never keeps a
 * caller's pointer after a call returns. Every failure comes back as the function's failure
 * value, named per function below; nothing is changed by a call that fails its checks.
 * Booleans are 8 bits wide: 0 is false, 1 is true; an argument counts as true when non-zero.
 *
 * The database is held in memory: changes reach the disk only through TDBSave; TDBClose and
 * unloading the library discard unsaved changes. Call from one thread at a time: the open
 * databases and the last query result are shared by the whole process. */
#pragma once

#include <stdint.h>

#ifdef _WIN32
#define TDB_CALL __stdcall
#else
#define TDB_CALL
#endif

#if defined(TABLESTORE_BUILDING) && !defined(_WIN32)
#define TDB_EXPORT __attribute__((visibility("default")))
#else
#define TDB_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef uint8_t TdbBool;

/* Filled by TDBTableGetProperties. */
typedef struct TDBTableProperties {
    char* Name;           /* caller's buffer of at least 5 bytes, or NULL: receives the name */
    int32_t FieldCount;   /* number of fields */
    int32_t Capacity;     /* record slots */
    int32_t RecordCount;  /* records in use, deleted ones included */
    int32_t DeletedCount; /* records that carry the deleted flag */
    int32_t FirstDeleted; /* a deleted record, 65535 when there is none */
    TdbBool Flag0;        /* bits 0 to 3 of the table's flag word */
    TdbBool Flag1;
    TdbBool Flag2;
    TdbBool Flag3;
    TdbBool Unallocated; /* bit 4: the table has no record area yet */
} TDBTableProperties;

/* Filled by TDBFieldGetProperties. */
typedef struct TDBFieldProperties {
    char* Name;         /* caller's buffer of at least 5 bytes, or NULL: receives the name */
    int32_t BitCount;   /* width in bits */
    uint16_t FieldType; /* 0 text, 1 binary, 2 signed, 3 unsigned, 4 float; others unsigned */
} TDBFieldProperties;

/* Opens the file at path (read whole into memory). The handle (0, 1, ...); a path that is open
 * already (letter case ignored) gives its handle again, and one TDBClose closes it for every
 * caller. Failure: -1 (no file there, or it cannot be read, or it is damaged). */
TDB_EXPORT int32_t TDB_CALL TDBOpen(const char* path);

/* Discards the database without saving; its handle becomes free. Failure: false. */
TDB_EXPORT TdbBool TDB_CALL TDBClose(int32_t handle);

/* Writes the database, with fresh checksums, over the path it was opened from: to a temporary
 * file beside it first, which replaces the file only when all of it was written. Failure
 * (nothing replaced; the database stays open): false. */
TDB_EXPORT TdbBool TDB_CALL TDBSave(int32_t handle);

/* Removes every deleted record of every table (in memory). Failure: false. */
TDB_EXPORT TdbBool TDB_CALL TDBDatabaseCompact(int32_t handle);

/* Number of tables. Failure: 0. */
TDB_EXPORT int32_t TDB_CALL TDBDatabaseGetTableCount(int32_t handle);

/* Fills *properties for the table at position 0 to count - 1. Failure: false, *properties
 * untouched. */
TDB_EXPORT TdbBool TDB_CALL TDBTableGetProperties(int32_t handle, int32_t position,
                                                  TDBTableProperties* properties);

/* Adds a zeroed record, reusing a deleted one first; with allowGrowth the table may gain a slot
 * (and its record area). The new record's number, 0 to 65534. Failure: 65535. */
TDB_EXPORT int32_t TDB_CALL TDBTableRecordAdd(int32_t handle, const char* table,
                                              TdbBool allowGrowth);

/* Marks the record deleted (deleted true) or restores it. True when the record now has the
 * state asked for. Failure: false. */
TDB_EXPORT TdbBool TDB_CALL TDBTableRecordChangeDeleted(int32_t handle, const char* table,
                                                        int32_t record, TdbBool deleted);

/* Whether the record carries the deleted flag. Failure: false. */
TDB_EXPORT TdbBool TDB_CALL TDBTableRecordDeleted(int32_t handle, const char* table,
                                                  int32_t record);

/* Removes the record; later records move down one number. Failure: false. */
TDB_EXPORT TdbBool TDB_CALL TDBTableRecordRemove(int32_t handle, const char* table, int32_t record);

/* Finds the records (not deleted) whose field holds value; they become the last query result,
 * read with TDBQueryGetResult. Number found. Failure: 0 (a failed handle or table check keeps
 * the previous result; any other failure leaves an empty one). */
TDB_EXPORT int32_t TDB_CALL TDBQueryFindUnsignedInt(int32_t handle, const char* table,
                                                    const char* field, uint32_t value);

/* The record number at position 0 to size - 1 of the last query result. Failure: -1. */
TDB_EXPORT int32_t TDB_CALL TDBQueryGetResult(int32_t position);

/* Number of records in the last query result; 0 when there is none. */
TDB_EXPORT int32_t TDB_CALL TDBQueryGetResultSize(void);

/* Fills *properties for the field at position 0 to FieldCount - 1. Failure: false,
 * *properties untouched. */
TDB_EXPORT TdbBool TDB_CALL TDBFieldGetProperties(int32_t handle, const char* table,
                                                  int32_t position, TDBFieldProperties* properties);

/* The value as hexadecimal byte groups ("34 12 00"), written through *text into the caller's
 * buffer: at most BitCount - 1 characters and a NUL (a buffer of BitCount bytes, one for a
 * 0-bit field, is always enough; its size is not checked). BitCount is that of the field the name
 * finds: the first of the table's fields with that name. Failure: false, buffer untouched. */
TDB_EXPORT TdbBool TDB_CALL TDBFieldGetValueAsBinary(int32_t handle, const char* table,
                                                     const char* field, int32_t record,
                                                     char** text);

/* The value as a single-precision number (the field must be 32 bits wide). Failure: 0.0. */
TDB_EXPORT float TDB_CALL TDBFieldGetValueAsFloat(int32_t handle, const char* table,
                                                  const char* field, int32_t record);

/* The low 32 bits of the value, as a signed number. Failure: 0. */
TDB_EXPORT int32_t TDB_CALL TDBFieldGetValueAsInteger(int32_t handle, const char* table,
                                                      const char* field, int32_t record);

/* The value as text (a text field's bytes up to its first NUL, a number in decimal, a float as
 * "%.3g" with the user's decimal separator), written like TDBFieldGetValueAsBinary.
 * Failure: false, buffer untouched. */
TDB_EXPORT TdbBool TDB_CALL TDBFieldGetValueAsString(int32_t handle, const char* table,
                                                     const char* field, int32_t record,
                                                     char** text);

/* Stores the value's single-precision bit pattern (text fields: nothing). True when the field
 * then reads back equal as a float. Failure: false. */
TDB_EXPORT TdbBool TDB_CALL TDBFieldSetValueAsFloat(int32_t handle, const char* table,
                                                    const char* field, int32_t record, float value);

/* Stores the value, cut to the field's width (text fields: nothing). True when the field then
 * reads back equal. Failure: false. */
TDB_EXPORT TdbBool TDB_CALL TDBFieldSetValueAsInteger(int32_t handle, const char* table,
                                                      const char* field, int32_t record,
                                                      int32_t value);

/* Stores the text in a text field, cut to the field's bytes and NUL-padded (other fields:
 * nothing). True when the field then reads back equal. Failure: false. */
TDB_EXPORT TdbBool TDB_CALL TDBFieldSetValueAsString(int32_t handle, const char* table,
                                                     const char* field, int32_t record,
                                                     const char* text);

#ifdef __cplusplus
}
#endif
