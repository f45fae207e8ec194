CREATE OR ALTER EXCEPTION ECTB_NAO_ACHOU_SINAL_NATUREZA 'Não encontrou um sinal correto (+ ou -) para a natureza da conta corrente !'
