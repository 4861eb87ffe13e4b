#!/bin/sh
# The DLL's export table: the 21 functions by name, each with its ordinal (22 minus its place).
objdump=$1
dll=$2
table=$("$objdump" -p "$dll") || exit 1
echo "$table" | grep -q "Ordinal Base 1" || { echo "ordinal base is not 1"; exit 1; }
ordinal=21
fail=0
for name in TDBOpen TDBClose TDBSave TDBDatabaseCompact TDBDatabaseGetTableCount \
    TDBTableGetProperties TDBTableRecordAdd TDBTableRecordChangeDeleted TDBTableRecordDeleted \
    TDBTableRecordRemove TDBQueryFindUnsignedInt TDBQueryGetResult TDBQueryGetResultSize \
    TDBFieldGetProperties TDBFieldGetValueAsBinary TDBFieldGetValueAsFloat \
    TDBFieldGetValueAsInteger TDBFieldGetValueAsString TDBFieldSetValueAsFloat \
    TDBFieldSetValueAsInteger TDBFieldSetValueAsString; do
    # objdump lists each name with its ordinal less the base: [  20] TDBOpen
    index=$((ordinal - 1))
    if ! echo "$table" | grep -Eq "^[[:space:]]*\[ *$index\] $name\$"; then
        echo "missing: $name with ordinal $ordinal"
        fail=1
    fi
    ordinal=$((ordinal - 1))
done
names=$(echo "$table" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep -Ec '^[[:space:]]*\[ *[0-9]+\] ')
[ "$names" -eq 21 ] || { echo "$names exported names, not 21"; fail=1; }
[ $fail -eq 0 ] && echo "21 exports with their ordinals"
exit $fail
