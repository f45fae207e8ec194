CREATE OR ALTER EXCEPTION ENAO_ACHOU_MVGERAL 'Exceção MvGeral01: Não encontrou a movimentação na MvGeral !'
