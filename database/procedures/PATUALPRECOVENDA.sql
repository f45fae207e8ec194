CREATE OR ALTER PROCEDURE PATUALPRECOVENDA (PCODPROD VARCHAR(6))
AS
BEGIN
  /* Kept by other modules of the product line; this system only calls it. */
END
