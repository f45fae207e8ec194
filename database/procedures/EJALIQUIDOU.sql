CREATE EXCEPTION EJALIQUIDOU 'Documento já liquidado. Favor verificar!'
