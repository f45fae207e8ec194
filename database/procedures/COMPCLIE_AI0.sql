CREATE OR ALTER TRIGGER COMPCLIE_AI0 FOR COMPCLIE ACTIVE AFTER INSERT POSITION 0
AS
DECLARE VARIABLE VNUMERO VARCHAR(30);
BEGIN
  /* The street number is a text: "S/N" stands for a house without one. */
  VNUMERO = COALESCE(NEW.NUMERONFE, "");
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
