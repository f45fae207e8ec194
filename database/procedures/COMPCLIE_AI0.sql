CREATE OR ALTER TRIGGER COMPCLIE_AI0 FOR COMPCLIE ACTIVE AFTER INSERT POSITION 0
AS
DECLARE VARIABLE VNUMERO VARCHAR(30);
BEGIN
  /* The number column holds a number: a whole one is written without decimals. */
  VNUMERO = "";
  IF (NEW.NUMERONFE IS NOT NULL) THEN
    VNUMERO = IIF(NEW.NUMERONFE = CAST(NEW.NUMERONFE AS INTEGER),
                  CAST(CAST(NEW.NUMERONFE AS INTEGER) AS VARCHAR(30)),
                  CAST(NEW.NUMERONFE AS VARCHAR(30)));
  /* The customer's address is the one of its electronic invoices, cut to the column. */
  IF (COALESCE(NEW.ENDERECONFE, "") <> "" OR VNUMERO <> ""
      OR COALESCE(NEW.COMPLEMENTONFE, "") <> "") THEN
    UPDATE CLIENTE
       SET ENDERECO = SUBSTRING(COALESCE(NEW.ENDERECONFE, "") || ", " || :VNUMERO
                                || IIF(COALESCE(NEW.COMPLEMENTONFE, "") <> "",
                                       " " || NEW.COMPLEMENTONFE, "")
                                FROM 1 FOR 60)
     WHERE CODCLIENTE = NEW.CODCLIENTE;
END
